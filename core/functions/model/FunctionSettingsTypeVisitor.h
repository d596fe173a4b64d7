/*
 * Declares the visitor that dispatches on a function's settings type rather than its kind.
 * FunctionKind::accept casts the function to its Settings base, and NoFunction::accept casts to
 * NoFunctionSettingsType; overload resolution then picks the matching visit.
 */
#pragma once

namespace Backend::FunctionManagement
{
class ChangeNoteToggleSettingsType;
class ChangeBooleanSettingsType;
class ActionSettingsType;
class SelectSettingsType;
class SelectControlSettingsType;
class LoadPresetSettingsType;
class MoveWindowSettingsType;
class OnOffToggleSettingsType;
class MidiSettingsType;
class NoFunctionSettingsType;

// One operation per settings type. Every settings type accepts it; no editor uses it yet.
class FunctionSettingsTypeVisitor
{
  public:
    // A settings type used as the Settings of a FunctionKind needs its own overload here, or that
    // kind's accept will not compile.
    virtual void visit(ChangeNoteToggleSettingsType& settings) = 0;
    virtual void visit(ChangeBooleanSettingsType& settings) = 0;
    virtual void visit(ActionSettingsType& settings) = 0;
    virtual void visit(SelectSettingsType& settings) = 0;
    virtual void visit(SelectControlSettingsType& settings) = 0;
    virtual void visit(LoadPresetSettingsType& settings) = 0;
    virtual void visit(MoveWindowSettingsType& settings) = 0;
    virtual void visit(OnOffToggleSettingsType& settings) = 0;
    virtual void visit(MidiSettingsType& settings) = 0;
    virtual void visit(NoFunctionSettingsType& settings) = 0;

  protected:
    // Protected: only derived visitors are built, and none is deleted through this base.
    FunctionSettingsTypeVisitor() = default;
    FunctionSettingsTypeVisitor(const FunctionSettingsTypeVisitor&) = default;
    FunctionSettingsTypeVisitor& operator=(const FunctionSettingsTypeVisitor&) = default;
    ~FunctionSettingsTypeVisitor() = default;
};

}  // namespace Backend::FunctionManagement
