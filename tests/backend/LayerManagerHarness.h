#pragma once

#include "backend/engine/LayerRuntime.h"
#include "backend/engine/MidiEngine.h"
#include "backend/layers/LayerList.h"
#include "backend/layers/LayerManager.h"
#include "backend/protocol/LayerGuiMessages.h"
#include "base/ComUtil.h"
#include "base/MessageManager.h"
#include "base/MessageManagerMaster.h"
#include "base/PelUtils.h"
#include "base/RelativeFixedValue.h"
#include "base/ScratchFolder.h"
#include "fakes/FakeMidiPlayer.h"
#include "fakes/FakePel.h"
#include "fakes/GuiWindowSink.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace LayerTest
{
using Backend::Layers::Layer;
using Backend::Layers::LayerList;
using Backend::Layers::LayerManager;
using Backend::MidiEngine::MidiEngine;

// A core whose backend thread and engine thread are real; everything else is the recording fake.
class LayerCore final : public FakePel
{
  public:
    MessageManagerMaster& getMessageManagerMaster() override { return master; }
    Backend::MidiEngine::MidiEngineMessageManager& getMidiEngineMessageManager() override
    {
        return engine->getMessageManager();
    }

    MessageManagerMaster master;
    MidiEngine* engine = nullptr;
};

// Runs a function on the backend thread and then posts a tempo to the engine thread, so that once the
// player saw that tempo every earlier post of either thread has been handled.
class BackendRunner final : public MessageManager
{
  public:
    static const UINT MSG_RUN = WM_APP + 3001;

    BackendRunner(MessageManagerMaster& owner, LayerCore& pelCore)
        : MessageManager(owner)
        , core(pelCore)
    {
    }

    bool wantMessage(UINT message) override { return message == MSG_RUN; }
    void handleMessage(const MSG& msg) override
    {
        (*reinterpret_cast<std::function<void()>*>(msg.wParam))();
        core.getMidiEngineMessageManager().postSetTempo(static_cast<int>(msg.lParam));
        SetEvent(master->getWaitEvent());
    }

  private:
    LayerCore& core;
};

// Counts the layer lists the engine's message thread takes from its queue.
class EngineCopyCounter
{
  public:
    explicit EngineCopyCounter(DWORD engineThread)
        : hook(SetWindowsHookExA(WH_GETMESSAGE, &count, nullptr, engineThread))
    {
        copies = 0;
    }
    ~EngineCopyCounter()
    {
        if (hook != nullptr)
        {
            UnhookWindowsHookEx(hook);
        }
    }
    EngineCopyCounter(const EngineCopyCounter&) = delete;
    EngineCopyCounter& operator=(const EngineCopyCounter&) = delete;

    bool isActive() const { return hook != nullptr; }
    // The lists taken since the last call.
    int take() { return copies.exchange(0); }

  private:
    static LRESULT CALLBACK count(int code, WPARAM removal, LPARAM message)
    {
        const MSG* msg = reinterpret_cast<const MSG*>(message);
        if (code == HC_ACTION && removal == PM_REMOVE &&
            msg->message == Backend::MidiEngine::MidiEngineMessageManager::MSG_SET_LAYER_LIST)
        {
            ++copies;
        }
        return CallNextHookEx(nullptr, code, removal, message);
    }

    static inline std::atomic<int> copies{0};
    HHOOK hook;
};

// One window message that reached the layers screen's window, its payload read and freed.
struct GuiMessage
{
    UINT message;
    int id;
    std::string value;
    LayerList list;

    bool operator==(const GuiMessage& other) const
    {
        return message == other.message && id == other.id && value == other.value;
    }
};

inline std::ostream& operator<<(std::ostream& out, const GuiMessage& m)
{
    return out << "{" << (m.message - WM_APP) << ", " << m.id << ", " << m.value << "}";
}

inline GuiMessage guiMessage(UINT message, int id, const std::string& value)
{
    return GuiMessage{message, id, value, LayerList()};
}

// The list's layers as text: the XML of each with what the XML leaves out.
inline std::string describeLayers(const std::vector<Layer>& layers)
{
    std::ostringstream out;
    for (const Layer& layer : layers)
    {
        out << "#" << layer.id << (layer.solo ? " solo" : "") << (layer.selected ? " selected" : "") << "\n";
        layer.writeXml(out, 0);
    }
    return out.str();
}

// A layer manager on a running backend thread, an engine with its message thread, a message-only window
// standing for the GUI, and a data folder of the test's own.
class LayerManagerFixture : public ::testing::Test
{
  protected:
    LayerManagerFixture()
    {
        core.engine = &engine;
        Backend::PelUtils::setLocalAppDataPath(scratch / "AppData");
        comInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        tempoEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        player.onSetTempo = [this] { SetEvent(tempoEvent); };
        engine.initialize(0, false);
        counter = std::make_unique<EngineCopyCounter>(engine.getMessageManager().getThreadId());
        core.master.addMessageManager(&manager.getMessageManager());
        core.master.addMessageManager(&runner);
        core.master.start();
    }

    ~LayerManagerFixture() override
    {
        core.master.stop();
        engine.end();
        counter.reset();
        CloseHandle(tempoEvent);
        if (comInitialized)
        {
            CoUninitialize();
        }
        Backend::PelUtils::setLocalAppDataPath("");
    }

    void SetUp() override
    {
        ASSERT_TRUE(counter->isActive());
        ASSERT_NE(nullptr, guiWindow.get());
    }

    // The GUI exists from here on.
    void showGui() { core.guiWindowHandle = guiWindow.get(); }

    // Runs on the backend thread and returns when both threads have handled everything posted so far.
    void onBackend(const std::function<void()>& work = [] {})
    {
        std::function<void()> copy = work;
        ASSERT_TRUE(core.master.sendMessage(BackendRunner::MSG_RUN, reinterpret_cast<uintptr_t>(&copy), 120));
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(tempoEvent, 10000));
    }

    // The layers the engine plays, read under its lock.
    std::string engineLayers()
    {
        std::lock_guard<CriticalSection> guard(engine.getCriticalSection());
        std::vector<Layer> layers;
        for (const Backend::MidiEngine::LayerRuntime& runtime : engine.getLayers())
        {
            layers.push_back(runtime.getLayer());
        }
        return describeLayers(layers);
    }

    std::string managerLayers() const { return describeLayers(manager.getLayerList().getLayers()); }

    // Exactly one engine copy arrived since the last check, and it is the manager's list.
    void expectOneEngineCopy()
    {
        EXPECT_EQ(1, counter->take());
        EXPECT_EQ(managerLayers(), engineLayers());
    }

    void expectNoEngineCopy() { EXPECT_EQ(0, counter->take()); }

    std::vector<GuiMessage> takeGuiMessages()
    {
        namespace Posts = Backend::Layers::LayerGuiMessages;
        std::vector<GuiMessage> messages;
        guiWindow.take(Posts::MSG_SET_LAYER_LIST, Posts::MSG_SET_LAYER_NOTE_TOGGLE,
                       [&messages](const GuiWindowSink::Post& post) {
                           GuiMessage m{post.message, static_cast<int>(post.wParam),
                                        std::to_string(post.lParam), LayerList()};
                           if (post.message == Posts::MSG_SET_LAYER_LIST)
                           {
                               m.list = *reinterpret_cast<const LayerList*>(post.lParam);
                               m.value = std::to_string(m.list.size());
                           }
                           else if (post.message == Posts::MSG_SET_LAYER_TRANSPOSE ||
                                    post.message == Posts::MSG_SET_LAYER_VELOCITY)
                           {
                               const auto& value = *reinterpret_cast<const RelativeFixedValue*>(post.lParam);
                               m.value =
                                   (value.isRelative() ? "rel " : "fix ") + std::to_string(value.getValue());
                           }
                           messages.push_back(m);
                       });
        return messages;
    }

    // Layers with the given channels, ids by place.
    static std::vector<Layer> layersWithChannels(const std::vector<int>& channels)
    {
        std::vector<Layer> layers;
        for (int channel : channels)
        {
            Layer layer;
            layer.id = static_cast<int>(layers.size());
            layer.channel = static_cast<char>(channel);
            layers.push_back(layer);
        }
        return layers;
    }

    ScratchFolder scratch;
    bool comInitialized = false;
    HANDLE tempoEvent = nullptr;
    FakeMidiPlayer player;
    LayerCore core;
    MidiEngine engine{core, player};
    LayerManager manager{core};
    BackendRunner runner{core.master, core};
    std::unique_ptr<EngineCopyCounter> counter;
    GuiWindowSink guiWindow{&Backend::Layers::LayerGuiMessages::freePayload};
};

}  // namespace LayerTest
