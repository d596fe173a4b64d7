#pragma once

#include "base/MessageBlocks.h"
#include "base/SaveResult.h"
#include "base/Win32.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Backend
{
class BankText;

// Saves the current program into bank and program files and changes the number of programs of a bank.
// Only the current program exists in memory, so a bank is never rebuilt from a model: the bytes of the bank
// file are kept around the newly written Program element, whose place is found through the file's XML
// structure, so any well-formed layout splices; a Program element that fills lines of its own is replaced
// with those lines, and line ends are written as the stream's. Every rewrite goes through a scratch file
// that replaces the bank only once it was written whole and reads back as the expected programs, so a
// failure or a bank this cannot splice leaves the target as it was.
class BankSplicer
{
  public:
    // The completion messages of the waiting dialogs.
    static const UINT MSG_PROGRAM_SAVED = MessageBlocks::LOCAL + 13;
    static const UINT MSG_BANK_SAVED = MessageBlocks::LOCAL + 14;
    static const UINT MSG_BANK_SIZE_CHANGED = MessageBlocks::LOCAL + 15;
    // The value (wParam) of the completion messages is a SaveResult: 0 when the file was written, otherwise
    // why it was not, so that the dialog can say so. This one: the file could not be written and was left as
    // it was.
    static constexpr int NOT_WRITTEN = SaveResult::NOT_WRITTEN;

    using ProgramWriter = std::function<void(std::ostream&)>;

    explicit BankSplicer(std::string scratchFile);

    // What saveIntoBank answers when the bank declares an encoding other than UTF-8 and the program holds
    // characters beyond ASCII: spliced in as the program writes them (UTF-8), they would read back as others.
    static constexpr int OTHER_ENCODING = -2;

    // Writes a copy of the bank into target with the program in place of the one at index; an index at or
    // past the end appends the program after the last one, inside the root. Answers the position the
    // program took, OTHER_ENCODING, or -1 when nothing was written (negative index, a bank that cannot be
    // read or is not well-formed, a scratch file that cannot be written, a result that does not read back as
    // the bank's programs with this one at its position, a failed copy).
    [[nodiscard]] int saveIntoBank(const std::string& bankPath, const std::string& target, int index,
                                   const ProgramWriter& writeProgram) const;

    // Keeps the first count programs or appends programs named "Empty" up to count. True when the bank
    // file was rewritten.
    [[nodiscard]] bool changeBankSize(const std::string& bankPath, int count) const;

    // A program file holding the one program; true when it was written whole. A failure leaves an old file
    // of that name as it was.
    [[nodiscard]] bool saveToProgram(const std::string& file, const ProgramWriter& writeProgram) const;

  private:
    // Replaces target with the bank's text where [from, to) gives way to insert, when the result reads
    // back as the expected program names; the scratch file is gone afterwards.
    [[nodiscard]] bool replaceThroughScratch(const std::string& target, const BankText& bank, size_t from,
                                             size_t to, const std::string& insert,
                                             const std::vector<std::string>& expected) const;

    std::string scratch;
};
}  // namespace Backend
