#pragma once

#include "base/Win32.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Backend
{
// Saves the current program into bank and program files and changes the number of programs of a bank.
// Only the current program exists in memory, so a bank is never rebuilt from a model: the lines of the bank
// file are copied around the newly written Program element. Every rewrite of a bank goes through a scratch
// file that replaces the bank only once it was written whole, so a failure leaves the bank as it was.
// Relies on each Program start and end tag standing at the beginning of a line of its own, as every
// writer of programs keeps to.
class BankSplicer
{
  public:
    // The completion messages of the waiting dialogs.
    static const UINT MSG_PROGRAM_SAVED = WM_APP + 113;
    static const UINT MSG_BANK_SAVED = WM_APP + 114;
    static const UINT MSG_BANK_SIZE_CHANGED = WM_APP + 115;

    using ProgramWriter = std::function<void(std::ostream&)>;

    explicit BankSplicer(std::string scratchFile);

    // Writes a copy of the bank into target with the program in place of the one at index; an index at or
    // past the end appends the program after the last one, inside the root. Answers the position the
    // program took, or -1 when nothing was written (negative index, a bank that cannot be read or has no
    // root end tag, a scratch file that cannot be written, a failed copy).
    int saveIntoBank(const std::string& bankPath, const std::string& target, int index,
                     const ProgramWriter& writeProgram) const;

    // Keeps the first count programs or appends programs named "Empty" up to count; programCount is the
    // number of programs the bank holds now. True when the bank file was rewritten.
    bool changeBankSize(const std::string& bankPath, int count, int programCount) const;

    // A program file holding the one program; true when it was written whole.
    static bool saveToProgram(const std::string& file, const ProgramWriter& writeProgram);

    // The bank's lines before the start line of the program at index, or before the root's end tag when
    // the bank has fewer programs; position receives the place the program at index takes.
    static std::vector<std::string> copyBankHead(const std::vector<std::string>& lines, int index,
                                                 int& position);
    // The bank's lines after the end line of the program at index, or from the root's end tag on when the
    // bank has fewer programs.
    static std::vector<std::string> copyBankTail(const std::vector<std::string>& lines, int index);

  private:
    // Replaces target with what write puts into the scratch file; the scratch file is gone afterwards.
    bool replaceThroughScratch(const std::string& target,
                               const std::function<void(std::ostream&)>& write) const;

    std::string scratch;
};
}  // namespace Backend
