/*
 * Builds the core around the sequencer, hooks the host's message manager into the core's chain and
 * starts the backend thread. initialize then opens the ports from the stored settings and hands
 * the port lists to the core. shutDownCore tears everything down in the reverse order.
 */
#include "PelApp.h"

#include "base/MessageManagerMaster.h"
#include "base/PelIF.h"
#include "base/RegistrySettings.h"
#include "pel/PelFactory.h"
#include "pel/PelMessageManager.h"

const char* const PelApp::PRODUCT_NAME = "Pelkora 3";

PelApp::PelApp()
    : core(Backend::PelFactory::createPel(PRODUCT_NAME, sequencer, true))
    , messageManager(core->getMessageManagerMaster(), *this)
{
    // After the core's own managers, so the host is offered a message last.
    core->getMessageManagerMaster().addMessageManager(&messageManager);
    core->startMessageThread();
}

PelApp::~PelApp()
{
    // Does nothing when shutDownCore already ran, because core is null by then.
    shutDownCore();
}

void PelApp::initialize()
{
    Backend::PelMessageManager& messages = core->getPelMessageManager();
    messages.sendInitialize();
    const Backend::RegistrySettings& settings = core->getRegistrySettings();
    const std::vector<bool> enabledInputs = settings.getEnabledMidiInputs();
    const std::vector<bool> enabledOutputs = settings.getEnabledMidiOutputs();
    const int tempoSource = core->getTempoSource();
    const int tempo = core->getTempo();
    // The ports open only after sendInitialize, so the enabled lists and tempo come from what the
    // core loaded.
    sequencer.open(*core, enabledInputs, enabledOutputs, tempo, static_cast<signed char>(tempoSource));
    // The core learns the port lists only after open has filled them.
    messages.sendSetMidiInputPorts(sequencer.getMidiInputPorts());
    messages.sendSetMidiOutputPorts(sequencer.getMidiOutputPorts());
    messages.sendEndInitialize();
}

void PelApp::shutDownCore()
{
    if (!core)
        return;
    // The sequencer closes before the core is told to end, and the core is deleted only after its
    // message thread has stopped.
    sequencer.close();
    core->getPelMessageManager().sendEnd();
    core->stopMessageThread();
    core.reset();
}
