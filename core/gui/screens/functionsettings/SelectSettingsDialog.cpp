#include "gui/screens/functionsettings/SelectSettingsDialog.h"

#include "resources/FunctionSettingsResources.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"

namespace Gui
{
namespace FunctionSettingsWindow
{
using namespace SettingsDialogFields;
using Backend::FunctionManagement::SelectSettingsType;
namespace Functions = Backend::FunctionManagement::Functions;

namespace
{
// Pixels between the dialog's left edge and a moved Value label.
const int VALUE_INDENT = 5;
// A dash in the help tables: the control keeps the id it has.
const int KEEP = 0;
}  // namespace

class SelectSettingsDialog::SetHelpVisitor final : public SelectSettingsType::Visitor
{
  public:
    explicit SetHelpVisitor(HWND dialogWindow)
        : dialog(dialogWindow)
    {
    }
    void visit(Functions::ChangeOscSpeed&) override { set(5415, 5416, 5418); }
    void visit(Functions::ChangeLayerVelocity&) override { set(5430, 5430, 5431); }
    void visit(Functions::ChangeLayerTranspose&) override { set(5428, 5428, 5429); }
    void visit(Functions::EditSelectLayer&) override { set(5437, 5437, KEEP); }
    void visit(Functions::DataSelectLayer&) override { set(5436, 5436, KEEP); }
    void visit(Functions::ChangeTempo&) override { set(KEEP, KEEP, 5405); }
    void visit(Functions::ChangeDefaultMidiOutput&) override { set(5403, 5404, KEEP); }
    void visit(Functions::ChangeZoneTranspose&) override { set(5425, 5425, 5426); }
    void visit(Functions::SelectZone&) override { set(5424, 5424, KEEP); }
    void visit(Functions::ChangeProgram&) override { set(5401, 5402, KEEP); }
    void visit(Functions::DataSelectOsc&) override { set(5406, 5407, KEEP); }

  private:
    void set(int type, int number, int value)
    {
        const int ids[3][2] = {{IDC_FS_TYPE, type}, {IDC_FS_NUMBER, number}, {IDC_FS_VALUE, value}};
        for (const auto& id : ids)
            if (id[1] != KEEP)
                setHelp(dialog, id[0], id[1]);
    }
    HWND dialog;
};

SelectSettingsDialog::SelectSettingsDialog(PelGuiIF* pelGui, FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {true, true, true})
    , typeRow(pelGui->getGdiManager())
{
}

void SelectSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_SELECT_SETTINGS))
        return;
    const HWND dialog = getWindow();
    typeRow.attach(dialog);
    typeLabelRect = itemRect(dialog, IDC_FS_TYPE_LABEL);
    valueLabelRect = itemRect(dialog, IDC_FS_VALUE_LABEL);
    valueRect = itemRect(dialog, IDC_FS_VALUE);
    Skinner::setMin(dialog, IDC_FS_VALUE, -1000000);
    Skinner::setMax(dialog, IDC_FS_VALUE, 1000000);
}

void SelectSettingsDialog::layOutRow(bool hasType)
{
    const HWND dialog = getWindow();
    typeRow.setInUse(hasType);
    if (hasType)
    {
        moveItem(dialog, IDC_FS_VALUE_LABEL, valueLabelRect.left, valueLabelRect.top);
        moveItem(dialog, IDC_FS_VALUE, valueRect.left, valueRect.top);
        return;
    }
    const int left = typeLabelRect.left + VALUE_INDENT;
    moveItem(dialog, IDC_FS_VALUE_LABEL, left, valueLabelRect.top);
    moveItem(dialog, IDC_FS_VALUE, valueRect.left - valueLabelRect.left + left, valueRect.top);
}

void SelectSettingsDialog::showBatch()
{
    SelectSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    const HWND dialog = getWindow();
    typeRow.fillTypeList({settings->allowsUpDown(), settings->allowsSelected(), settings->allowsSpecific(),
                          settings->allowsAll()});
    showItem(dialog, IDC_FS_VALUE_LABEL, settings->hasValue());
    showItem(dialog, IDC_FS_VALUE, settings->hasValue());
    layOutRow(settings->hasType());
    typeRow.showSelectType(settings->getType());
    setTextByCode(dialog, IDC_FS_VALUE, settings->getValue().toString());
    typeRow.markMixed(isMixed([](const SelectSettingsType& s) { return s.getType().getKind(); }),
                      isMixed([](const SelectSettingsType& s) { return s.getType().getIndex(); }));
    markMixed(dialog, IDC_FS_VALUE, isMixed([](const SelectSettingsType& s) { return s.getValue(); }));
    show(true);
    SetHelpVisitor help(dialog);
    settings->accept(help);
}

void SelectSettingsDialog::applyList(int)
{
    applySelectType();
}

void SelectSettingsDialog::applyEdit(int id)
{
    if (id == IDC_FS_NUMBER)
        applySelectType();
    else if (id == IDC_FS_VALUE)
        applyValue();
}

void SelectSettingsDialog::applySelectType()
{
    typeRow.clearMarks();
    const SelectType type = typeRow.read();
    applyToBatch([&type](SelectSettingsType& s) { s.setType(type); });
    typeRow.updateNumberVisibility();
}

void SelectSettingsDialog::applyValue()
{
    clearMark(getWindow(), IDC_FS_VALUE);
    const RelativeFixedValue value = readRelativeFixedValue(getWindow(), IDC_FS_VALUE);
    applyToBatch([&value](SelectSettingsType& s) { s.setValue(value); });
}

}  // namespace FunctionSettingsWindow
}  // namespace Gui
