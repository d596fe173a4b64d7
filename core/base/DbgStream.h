#pragma once

#include <ostream>
#include <sstream>
#include <string>

namespace WindowsLib
{
// An output stream whose text goes to the debugger whenever it is flushed.
class DbgStream : public std::ostream
{
  public:
    using Output = void (*)(const std::string& text);
    static void toDebugger(const std::string& text);

    class DbgBuf : public std::stringbuf
    {
      public:
        explicit DbgBuf(Output sink = &toDebugger);
        // Flushes once more, so no text written before is lost.
        ~DbgBuf() override;

        bool isEnabled() const { return enabled; }
        void setEnabled(bool on) { enabled = on; }

      protected:
        // Hands the collected text on when enabled and empties the buffer in every case.
        int sync() override;

      private:
        Output output;
        bool enabled = true;
    };

    explicit DbgStream(Output sink = &toDebugger);

    DbgBuf& getBuffer() { return buffer; }

  private:
    DbgBuf buffer;
};

// The core library's instance, built at load.
extern DbgStream dbgStream;
}  // namespace WindowsLib
