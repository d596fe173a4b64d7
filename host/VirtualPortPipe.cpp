/*
 * Sends 4-byte MIDI messages over one outbound named pipe, open to the current user only, to a
 * local client. hold packs messages into the slot after the in-flight ones, and flush starts an
 * overlapped write of that slot. Before a new slot is filled, finished writes are reclaimed oldest
 * first, and when every slot is still busy the message is counted in dropped. A failed write or a
 * lost client leads to restart, which waits out the pending writes, disconnects and listens for
 * the next client.
 */
#include "VirtualPortPipe.h"

#include <vector>

namespace
{
const DWORD BUFFER_SIZE = 20;

// A security descriptor whose list grants the current user everything and nobody else anything.
class CurrentUserOnly
{
  public:
    CurrentUserOnly()
    {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return;
        WindowsLib::UniqueKernelHandle owned(token);
        DWORD size = 0;
        // The first call only reports the size it needs.
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user.resize(size);
        if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
            return;
        PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
        // Room for the ACL header and one allow entry holding the user's SID.
        acl.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid));
        PACL list = reinterpret_cast<PACL>(acl.data());
        // valid is true only when every step succeeds; otherwise get returns null.
        valid = InitializeAcl(list, static_cast<DWORD>(acl.size()), ACL_REVISION) &&
                AddAccessAllowedAce(list, ACL_REVISION, GENERIC_ALL, sid) &&
                InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE);
        attributes.nLength = sizeof attributes;
        attributes.lpSecurityDescriptor = &descriptor;
        attributes.bInheritHandle = FALSE;
    }

    SECURITY_ATTRIBUTES* get() { return valid ? &attributes : nullptr; }

  private:
    std::vector<unsigned char> user;
    std::vector<unsigned char> acl;
    SECURITY_DESCRIPTOR descriptor{};
    SECURITY_ATTRIBUTES attributes{};
    bool valid = false;
};
}  // namespace

VirtualPortPipe::~VirtualPortPipe()
{
    close();
}

bool VirtualPortPipe::open()
{
    // An open pipe is kept as it is.
    if (pipe)
        return true;
    CurrentUserOnly security;
    // Without a descriptor of our own the pipe is not created: the default would let other users in.
    if (security.get() == nullptr || !createSlots())
        return false;
    // FILE_FLAG_FIRST_PIPE_INSTANCE makes creation fail when the name is already in use, and
    // remote clients are refused.
    pipe.reset(CreateNamedPipeA(NAME,
                                PIPE_ACCESS_OUTBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
                                PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                                PIPE_UNLIMITED_INSTANCES, BUFFER_SIZE, BUFFER_SIZE, 1, security.get()));
    if (!pipe)
        return false;
    // A new pipe starts with an empty ring.
    oldest = 0;
    inFlight = 0;
    dropped = 0;
    connected = false;
    // Starts the overlapped connect; clientConnected checks how it ended when the first message
    // comes.
    listen();
    return true;
}

// The events are manual-reset. They are created once and kept across close and open.
bool VirtualPortPipe::createSlots()
{
    if (!connectEvent)
        connectEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    for (WindowsLib::UniqueKernelHandle& event : slotEvents)
    {
        if (!event)
            event.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        if (!event)
            return false;
    }
    return static_cast<bool>(connectEvent);
}

void VirtualPortPipe::close()
{
    if (!pipe)
        return;
    // Cancels the pending connect and writes; the waits that follow let the system finish with the
    // OVERLAPPED structures before the handle closes.
    CancelIoEx(pipe.get(), nullptr);
    if (listening)
    {
        DWORD count = 0;
        GetOverlappedResult(pipe.get(), &connectOverlapped, &count, TRUE);
        listening = false;
    }
    waitForPendingWrites();
    pipe.reset();
    connected = false;
    held = 0;
}

void VirtualPortPipe::write(uint32_t message)
{
    hold(message);
    flush();
}

void VirtualPortPipe::hold(uint32_t message)
{
    if (!pipe || !clientConnected())
        return;
    // A first message for a slot reclaims finished writes first; a client lost there restarts the
    // pipe.
    if (held == 0)
    {
        if (!reclaimSlots())
        {
            restart();
            return;
        }
        if (inFlight == SLOT_COUNT)
        {
            ++dropped;
            return;
        }
    }
    // With oldest 2 and inFlight 1, the message goes into slot 3 (modulo SLOT_COUNT). Its bytes
    // are stored low byte first: 0x00403C90 becomes 90 3C 40 00.
    unsigned char* bytes = slots[(oldest + inFlight) % SLOT_COUNT].bytes + 4 * held;
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(message >> (8 * i));
    // A full slot is written at once.
    if (++held == MESSAGES_PER_WRITE)
        flush();
}

void VirtualPortPipe::flush()
{
    if (held == 0)
        return;
    // The slot that hold filled.
    const int index = (oldest + inFlight) % SLOT_COUNT;
    Slot& slot = slots[index];
    const DWORD size = static_cast<DWORD>(4 * held);
    held = 0;
    slot.overlapped = OVERLAPPED{};
    slot.overlapped.hEvent = slotEvents[index].get();
    if (WriteFile(pipe.get(), slot.bytes, size, nullptr, &slot.overlapped))
    {
        // Written at once; reclaimed with the others so the order of the slots stays the order of writing.
        ++inFlight;
        return;
    }
    // A pending write stays in flight until reclaimSlots or waitForPendingWrites collects it.
    if (GetLastError() == ERROR_IO_PENDING)
    {
        ++inFlight;
        return;
    }
    restart();
}

void VirtualPortPipe::listen()
{
    connectOverlapped = OVERLAPPED{};
    connectOverlapped.hEvent = connectEvent.get();
    listening = false;
    connected = false;
    if (ConnectNamedPipe(pipe.get(), &connectOverlapped))
    {
        connected = true;
        return;
    }
    switch (GetLastError())
    {
    case ERROR_IO_PENDING:
        listening = true;
        break;
    // A client connected between the pipe's creation and this call.
    case ERROR_PIPE_CONNECTED:
        connected = true;
        break;
    // The pipe is disconnected so that a new connect can start.
    default:
        // A client that came and went already: let the next one in.
        DisconnectNamedPipe(pipe.get());
        connectOverlapped = OVERLAPPED{};
        connectOverlapped.hEvent = connectEvent.get();
        if (!ConnectNamedPipe(pipe.get(), &connectOverlapped) && GetLastError() == ERROR_IO_PENDING)
            listening = true;
        break;
    }
}

bool VirtualPortPipe::clientConnected()
{
    if (connected)
        return true;
    if (!listening)
    {
        listen();
        return connected;
    }
    DWORD count = 0;
    // Checks the pending connect without blocking.
    if (GetOverlappedResult(pipe.get(), &connectOverlapped, &count, FALSE))
    {
        listening = false;
        connected = true;
        return true;
    }
    // Any other failure ends this connect, and a new listen starts.
    if (GetLastError() != ERROR_IO_INCOMPLETE)
    {
        listening = false;
        listen();
    }
    return connected;
}

// Walks from the oldest write and stops at the first one not yet done, so slots are freed in the
// order they were written. A failed write is still freed, but it makes the result false.
bool VirtualPortPipe::reclaimSlots()
{
    bool clientAlive = true;
    while (inFlight > 0)
    {
        Slot& slot = slots[oldest];
        DWORD count = 0;
        if (!GetOverlappedResult(pipe.get(), &slot.overlapped, &count, FALSE))
        {
            if (GetLastError() == ERROR_IO_INCOMPLETE)
                break;
            clientAlive = false;
        }
        oldest = (oldest + 1) % SLOT_COUNT;
        --inFlight;
    }
    return clientAlive;
}

// Blocks until each in-flight write has finished or been cancelled, oldest first.
void VirtualPortPipe::waitForPendingWrites()
{
    while (inFlight > 0)
    {
        DWORD count = 0;
        GetOverlappedResult(pipe.get(), &slots[oldest].overlapped, &count, TRUE);
        oldest = (oldest + 1) % SLOT_COUNT;
        --inFlight;
    }
}

void VirtualPortPipe::restart()
{
    // Messages held but not yet written are discarded.
    held = 0;
    // The buffers of cancelled writes stay in use until the system has finished with them.
    CancelIoEx(pipe.get(), nullptr);
    waitForPendingWrites();
    DisconnectNamedPipe(pipe.get());
    listen();
}
