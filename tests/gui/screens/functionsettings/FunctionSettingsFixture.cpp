/*
 * Builds a settings window inside the fixture's host window and gives tests helpers that act as a
 * user would. SetUp fills the MIDI and select-control dialogs' lists before the window is created,
 * and creation must succeed before any test runs. Tests make functions through make and hand them
 * to edit. They then read and drive controls through item, which looks only in the child dialog
 * that is currently visible. Each helper that changes something pumps messages afterwards, so
 * posted notices are handled before the test checks its results.
 */
#include "FunctionSettingsFixture.h"

#include "gui/toolkit/WidgetMessages.h"
#include "support/WaitUntil.h"

namespace FunctionSettingsTest
{
void FunctionSettingsFixture::SetUp()
{
    GuiFixture::SetUp();
    // A skipped fixture stops here, so no window is built.
    if (IsSkipped())
        return;
    gui.skinner = skinner.get();
    window = std::make_unique<Gui::FunctionSettingsWindow::FunctionSettingsWindow>(&gui, &listener);
    window->midiSettingsDialog.initialize();
    window->selectControlSettingsDialog.initialize();
    window->create(GetModuleHandleA(nullptr), host->get(), 560);
    ASSERT_NE(window->getWindow(), nullptr);
}

void FunctionSettingsFixture::TearDown()
{
    // The Win32 window goes first, and the window object is reset before the functions it was
    // handed are freed.
    if (window != nullptr && window->getWindow() != nullptr)
        DestroyWindow(window->getWindow());
    window.reset();
    functions.clear();
    GuiFixture::TearDown();
}

Backend::FunctionManagement::Function* FunctionSettingsFixture::make(const std::string& typeName)
{
    // A null from the factory is still stored; EXPECT is non-fatal, so callers get the null back
    // and can assert on it themselves.
    functions.emplace_back(Backend::FunctionManagement::FunctionFactory::createByTypeName(typeName, nullptr));
    EXPECT_NE(functions.back(), nullptr) << "no kind " << typeName;
    return functions.back().get();
}

void FunctionSettingsFixture::edit(const std::vector<Backend::FunctionManagement::Function*>& batch)
{
    window->editFunctions(batch);
    TestSupport::pumpMessages();
}

HWND FunctionSettingsFixture::visibleDialog() const
{
    // Walks the child dialogs in Z order and returns the first visible one; the helpers assume at
    // most one shows at a time.
    for (HWND child = GetWindow(window->getWindow(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child))
            return child;
    return nullptr;
}

HWND FunctionSettingsFixture::dialogByProperty(const char* property) const
{
    for (HWND child = GetWindow(window->getWindow(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (GetPropA(child, property) != nullptr)
            return child;
    return nullptr;
}

HWND FunctionSettingsFixture::item(int id) const
{
    // With no visible dialog, GetDlgItem gets a null parent and returns null, so lookups fail
    // instead of reaching a hidden dialog.
    return GetDlgItem(visibleDialog(), id);
}

std::string FunctionSettingsFixture::text(int id) const
{
    // Text longer than 255 characters is cut; a missing control leaves the buffer empty, giving
    // "".
    char buffer[256] = {};
    GetWindowTextA(item(id), buffer, sizeof buffer);
    return buffer;
}

bool FunctionSettingsFixture::visible(int id) const
{
    return IsWindowVisible(item(id)) != FALSE;
}

bool FunctionSettingsFixture::gray(int id) const
{
    // The dialogs set this property on a control whose value differs across the batch.
    return GetPropA(item(id), "GRAYTEXT") != nullptr;
}

int FunctionSettingsFixture::windowHeight() const
{
    RECT rect = {};
    GetWindowRect(window->getWindow(), &rect);
    return rect.bottom - rect.top;
}

void FunctionSettingsFixture::type(int id, const std::string& typed)
{
    const HWND edit = item(id);
    ASSERT_NE(edit, nullptr) << id;
    SetWindowTextA(edit, typed.c_str());
    TestSupport::pumpMessages();
}

void FunctionSettingsFixture::choose(int id, const std::string& key)
{
    const HWND edit = item(id);
    // The list object hangs off the edit as a window property; a failed ASSERT here ends only this
    // helper, not the test.
    auto* list = static_cast<Gui::ComboBox*>(GetPropA(edit, Gui::ComboBox::WINDOW_PROPERTY));
    ASSERT_NE(list, nullptr) << id;
    const auto& items = list->getItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].key == key)
        {
            const int before = listener.changes;
            list->setSelectedIndex(static_cast<int>(i), true);
            // Selecting with the notify flag posts the change, so pumping until the listener's
            // count rises shows the choice was applied; a timeout fails the helper.
            ASSERT_TRUE(TestSupport::pumpUntil([&] { return listener.changes > before; })) << key;
            return;
        }
    FAIL() << "no item " << key << " in list " << id;
}

void FunctionSettingsFixture::click(int id)
{
    const HWND button = item(id);
    ASSERT_NE(button, nullptr) << id;
    // Down then up at client point (2, 2), both sent synchronously, make one click inside the
    // button.
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    TestSupport::pumpMessages();
}

}  // namespace FunctionSettingsTest
