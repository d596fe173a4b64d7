/*
 * Checks that the settings dialog templates and help strings in the module's resources match what
 * the editor uses. Each template is created under the host window with a dialog procedure that
 * handles nothing. The test checks that the dialog starts hidden, looks up each listed control id
 * and destroys the dialog. The help string ids are collected from named constants, ranges and
 * fixed numbers, and each must load with a nonzero length.
 */
#include "resources/FunctionSettingsResources.h"

#include "GuiTestSupport.h"

#include <string>
#include <vector>

namespace FunctionSettingsResourcesTest
{
namespace
{
// Returning FALSE for every message leaves all handling to the default dialog code, so only the
// template itself is tested.
INT_PTR CALLBACK quietDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

using FunctionSettingsResourcesTest = GuiTest::GuiFixture;

// Every control the editor's code reaches exists in its template, and every help text it hands out exists.
TEST_F(FunctionSettingsResourcesTest, EveryControlAndHelpTextUsedExists)
{
    struct Case
    {
        int templateId;
        std::vector<int> controls;
    };
    const Case cases[] = {
        {IDD_DOWN_FUNCTION_PANEL, {IDC_FS_FUNCTION_LIST, IDC_FS_REPEAT}},
        {IDD_UP_FUNCTION_PANEL, {IDC_FS_FUNCTION_LIST}},
        {IDD_ON_OFF_TOGGLE_SETTINGS, {IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE}},
        {IDD_MIDI_SETTINGS,
         {IDC_FS_ZONE_LABEL, IDC_FS_ZONE, IDC_FS_OUT_LABEL, IDC_FS_OUT, IDC_FS_CHAN_LABEL, IDC_FS_CHAN,
          IDC_FS_D1_LABEL, IDC_FS_D1, IDC_FS_D2_LABEL, IDC_FS_D2}},
        {IDD_MOVE_WINDOW_SETTINGS, {IDC_FS_X, IDC_FS_Y, IDC_FS_CURRENT}},
        {IDD_LOAD_PRESET_SETTINGS, {IDC_FS_PRESET}},
        {IDD_SELECT_CONTROL_SETTINGS,
         {IDC_FS_TYPE, IDC_FS_ROW_LABEL, IDC_FS_ROW, IDC_FS_COLUMN_LABEL, IDC_FS_COLUMN, IDC_FS_VALUE_LABEL,
          IDC_FS_VALUE}},
        {IDD_SELECT_SETTINGS,
         {IDC_FS_TYPE_LABEL, IDC_FS_TYPE, IDC_FS_NUMBER, IDC_FS_VALUE_LABEL, IDC_FS_VALUE}},
        {IDD_CHANGE_BOOLEAN_SETTINGS,
         {IDC_FS_TYPE_LABEL, IDC_FS_TYPE, IDC_FS_NUMBER, IDC_FS_VALUE_LABEL, IDC_FS_ON, IDC_FS_OFF,
          IDC_FS_TOGGLE}},
        {IDD_CHANGE_NOTE_TOGGLE_SETTINGS,
         {IDC_FS_TYPE_LABEL, IDC_FS_TYPE, IDC_FS_NUMBER, IDC_FS_VALUE_LABEL, IDC_FS_OFF, IDC_FS_TOGGLE_1,
          IDC_FS_TOGGLE_2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.templateId);
        // CreateDialogParam shows a dialog only when its template carries WS_VISIBLE, so the
        // hidden check tests the template's style.
        const HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.templateId),
                                               host->get(), &quietDialogProc, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(IsWindowVisible(dialog)) << "settings dialogs start hidden";
        for (int id : c.controls)
            EXPECT_NE(GetDlgItem(dialog, id), nullptr) << id;
        DestroyWindow(dialog);
    }

    std::vector<int> helpIds = {IDS_HELP_KEY_ZONE,    IDS_HELP_KEY_OUTPUT, IDS_HELP_REPEAT,
                                IDS_HELP_KEY_CHANNEL, IDS_HELP_KEY_D1,     IDS_HELP_KEY_D2,
                                IDS_HELP_MOVE_X,      IDS_HELP_MOVE_Y,     IDS_HELP_MOVE_CURRENT,
                                IDS_HELP_NO_FUNCTION, IDS_HELP_PRESET,     IDS_HELP_MIDI_VALUE};
    // The range only covers the MIDI help texts when their ids run without gaps from zone to D2.
    for (int id = IDS_HELP_MIDI_ZONE; id <= IDS_HELP_MIDI_D2; ++id)
        helpIds.push_back(id);
    // The on/off/toggle kinds' three texts each.
    for (int on : {5275, 5279, 5298, 5302, 5306, 5310, 5314, 5318, 5322, 5326, 5330, 5334, 5338, 5342})
        for (int i = 0; i < 3; ++i)
            helpIds.push_back(on + i);
    for (int id : {5401, 5402, 5403, 5404, 5405, 5406, 5407, 5410, 5411, 5412, 5413, 5414,
                   5415, 5416, 5418, 5419, 5420, 5421, 5422, 5423, 5424, 5425, 5426})
        helpIds.push_back(id);
    // Inclusive at both ends, adding 22 ids.
    for (int id = 5428; id <= 5449; ++id)
        helpIds.push_back(id);
    for (int id : helpIds)
    {
        char text[512] = {};
        // LoadStringA returns 0 when the string is missing or empty, so either case fails.
        EXPECT_GT(LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, sizeof text), 0) << id;
    }
}
}  // namespace
}  // namespace FunctionSettingsResourcesTest
