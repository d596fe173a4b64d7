#pragma once

#include "base/OnOffToggle.h"
#include "base/SelectType.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{
class ChangeLayerMono;
class ChangeLayerMute;
class ChangeLayerSolo;
class ChangeOscPlaying;
}  // namespace Translations

// The settings of the kinds that switch a flag of layers or oscillators.
class ChangeBooleanSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Translations::ChangeOscPlaying& translation) = 0;
        virtual void visit(Translations::ChangeLayerSolo& translation) = 0;
        virtual void visit(Translations::ChangeLayerMono& translation) = 0;
        virtual void visit(Translations::ChangeLayerMute& translation) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;
    virtual SelectType getType() const = 0;
    virtual void setType(const SelectType& type) = 0;
    virtual OnOffToggle getValue() const = 0;
    virtual void setValue(const OnOffToggle& value) = 0;
    virtual bool hasType() const = 0;
    virtual bool hasValue() const = 0;
    virtual bool allowsUpDown() const = 0;
    virtual bool allowsSelected() const = 0;
    virtual bool allowsSpecific() const = 0;
    virtual bool allowsAll() const = 0;

  protected:
    ChangeBooleanSettingsType() = default;
    ChangeBooleanSettingsType(const ChangeBooleanSettingsType&) = default;
    ChangeBooleanSettingsType& operator=(const ChangeBooleanSettingsType&) = default;
    ~ChangeBooleanSettingsType() = default;
};

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
