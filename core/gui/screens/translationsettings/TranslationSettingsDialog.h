#pragma once

#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/screens/functionsettings/FunctionSettingsDialog.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// The translation editor's dialogs behave as the function editor's: the same batch, window and procedure.
using TranslationSettingsDialog = FunctionSettingsWindow::FunctionSettingsDialog;
using FunctionSettingsWindow::FunctionSettingsListener;

// The largest number (and the negated smallest) that the select dialogs' number fields take.
const int SELECT_NUMBER_LIMIT = 1000000;

// A dialog of the translation editor: it reports a change to the MIDI-input screen through the listener (the
// settings window), which posts the selected events' configurations.
template <class Settings> using TranslationDialog = FunctionSettingsWindow::BatchSettingsDialog<Settings>;
}  // namespace Gui::MidiInput::TranslationSettingsWindow
