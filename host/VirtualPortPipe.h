#pragma once

#include "base/UniqueHandle.h"

#include <cstdint>

// The writing end of the virtual port's pipe, which the driver reads in every program that has the port
// open. A write never blocks: it goes out overlapped into one of a fixed set of slots, and a message that
// finds no client, or a client that has stopped reading with every slot still in flight, is dropped. When
// the client goes, the pipe listens again, so the next one receives what is played after it connects.
//
// Messages played together (a time slice's) can be held and go out in one write: every write costs a round
// trip through the system, on the writer's side and again on the reader's.
class VirtualPortPipe
{
  public:
    static constexpr const char* NAME = "\\\\.\\pipe\\pelmidiportpipe";
    static const int SLOT_COUNT = 64;
    // The most messages one write carries.
    static const int MESSAGES_PER_WRITE = 64;

    VirtualPortPipe() = default;
    ~VirtualPortPipe();
    VirtualPortPipe(const VirtualPortPipe&) = delete;
    VirtualPortPipe& operator=(const VirtualPortPipe&) = delete;

    // Creates the pipe as the first instance of its name, for local clients of the current user only.
    bool open();
    void close();
    bool isOpen() const { return static_cast<bool>(pipe); }

    // The four bytes of a short message, low byte first, written at once after any held ones. Allocates
    // nothing and does not wait for the client.
    void write(uint32_t message);
    // Held until flush, or until a write's worth is held; then written with the others in one write.
    void hold(uint32_t message);
    // Writes what is held.
    void flush();

    // Messages dropped since the pipe opened because a client did not keep up.
    uint32_t getDroppedCount() const { return dropped; }

  private:
    struct Slot
    {
        OVERLAPPED overlapped;
        unsigned char bytes[4 * MESSAGES_PER_WRITE];
    };

    bool createSlots();
    void listen();
    bool clientConnected();
    // Frees the slots whose writes have ended, oldest first; false when one failed: the client is gone.
    bool reclaimSlots();
    void waitForPendingWrites();
    void restart();

    WindowsLib::UniqueFileHandle pipe;
    WindowsLib::UniqueKernelHandle connectEvent;
    OVERLAPPED connectOverlapped{};
    bool listening = false;
    bool connected = false;
    Slot slots[SLOT_COUNT]{};
    WindowsLib::UniqueKernelHandle slotEvents[SLOT_COUNT];
    int oldest = 0;
    int inFlight = 0;
    // Messages held in the slot after the ones in flight.
    int held = 0;
    uint32_t dropped = 0;
};
