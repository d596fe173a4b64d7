/*
 * Builds the GUI root on a fake core inside a 900 by 700 host window, with fake posts and an empty
 * sequence preset manager. SetUp makes only the host, so each test must call createGui, optionally
 * as a plugin, before using gui or window(). TearDown deletes the GUI before its parent host and
 * then pumps, so messages queued during destruction are dispatched before the next test.
 */
#pragma once

#include "GuiTestSupport.h"
#include "backend/sequences/SequencePresetManager.h"
#include "fakes/FakePelPosts.h"
#include "fakes/GuiFakePel.h"
#include "gui/root/PelGui.h"

#include <gtest/gtest.h>
#include <memory>

// The GUI root on a fake core, created in a visible host window that records what the GUI tells it.
class PelGuiFixture : public ::testing::Test
{
  protected:
    void SetUp() override { host = std::make_unique<GuiTest::HostWindow>(900, 700); }
    void TearDown() override
    {
        gui.reset();
        host.reset();
        TestSupport::pumpMessages();
    }
    // Constructs the root on the fixture's core, posts and sequences, creates its window under the
    // host, then pumps so the posts made during creation reach the host before the test reads
    // them.
    void createGui(bool vstPlugin = false)
    {
        gui = std::make_unique<Gui::PelGui>(core, posts, core.registrySettings, core.midiInputPorts,
                                            core.midiOutputPorts, sequences, vstPlugin);
        gui->create(host->get());
        TestSupport::pumpMessages();
    }
    HWND window() const { return gui->getWindowHandle(); }
    SIZE windowSize() const
    {
        RECT bounds = {};
        GetWindowRect(window(), &bounds);
        return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
    }
    // Reads the style bit itself rather than calling IsWindowVisible, so a child counts as visible
    // even while its parent is hidden.
    static bool isVisible(HWND hwnd) { return (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

    GuiFakePel core;
    FakePelPosts posts;
    Backend::SequenceManagement::SequencePresetManager sequences;
    std::unique_ptr<GuiTest::HostWindow> host;
    std::unique_ptr<Gui::PelGui> gui;
};
