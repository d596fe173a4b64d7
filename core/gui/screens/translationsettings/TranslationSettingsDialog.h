#pragma once

#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/screens/functionsettings/FunctionSettingsDialog.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/screens/translationsettings/TranslationKinds.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"

#include <cstddef>

namespace Gui
{
namespace MidiInput
{
namespace TranslationSettingsWindow
{
// The translation editor's dialogs behave as the function editor's: the same batch, window and procedure.
using TranslationSettingsDialog = FunctionSettingsWindow::FunctionSettingsDialog;
using FunctionSettingsWindow::FunctionSettingsListener;

// The largest number (and the negated smallest) that the select dialogs' number fields take.
const int SELECT_NUMBER_LIMIT = 1000000;

// What a dialog knows of the kind it shows: the help texts of its controls, from the kinds' table.
class TranslationKindHelp
{
  public:
    void setKind(const TranslationKindInfo* shownKind) { helpKind = shownKind; }
    const TranslationKindInfo* getKind() const { return helpKind; }

  protected:
    TranslationKindHelp() = default;
    TranslationKindHelp(const TranslationKindHelp&) = default;
    TranslationKindHelp& operator=(const TranslationKindHelp&) = default;
    ~TranslationKindHelp() = default;

    // The kind's help text number at the position; 0 keeps the control's text.
    void setHelpOf(HWND dialog, int itemId, size_t position) const
    {
        if (helpKind != nullptr && position < helpKind->helpIds.size() && helpKind->helpIds[position] != 0)
            FunctionSettingsWindow::SettingsDialogFields::setHelp(dialog, itemId,
                                                                  helpKind->helpIds[position]);
    }

  private:
    const TranslationKindInfo* helpKind = nullptr;
};

// A dialog of the translation editor: it reports a change to the MIDI-input screen through the listener (the
// settings window), which posts the selected events' configurations.
template <class Settings>
class TranslationDialog : public FunctionSettingsWindow::BatchSettingsDialog<Settings>,
                          public TranslationKindHelp
{
  protected:
    using Behaviour = typename FunctionSettingsWindow::BatchSettingsDialog<Settings>::Behaviour;

    TranslationDialog(PelGuiIF* pelGui, FunctionSettingsListener* settingsListener, Behaviour dialogBehaviour)
        : FunctionSettingsWindow::BatchSettingsDialog<Settings>(pelGui, settingsListener, dialogBehaviour)
    {
    }
};
}  // namespace TranslationSettingsWindow
}  // namespace MidiInput
}  // namespace Gui
