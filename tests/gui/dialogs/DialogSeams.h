/*
 * Replaces the message-box and file-dialog functions that PelUtils calls with static functions
 * that answer from scripted queues and record each call. The records and queues are function-local
 * statics because the installed functions receive no object. The constructor empties them and
 * installs the functions, and the destructor installs null. Tests fill boxAnswers or fileAnswers
 * before a GUI action and read boxes or fileCalls after it.
 */
#pragma once

#include "base/PelUtils.h"

#include <deque>
#include <string>
#include <vector>

// Message boxes and file dialogs answered from scripts instead of shown, for as long as the object lives.
// Message boxes answer from boxAnswers (IDYES when it is empty) and are recorded as "caption: text"; file
// dialogs answer from fileAnswers (an empty path or none left: cancelled) and are recorded whole.
class DialogSeams
{
  public:
    struct FileDialogCall
    {
        bool save;
        HWND owner;
        std::string title;
        std::string filter;
        std::string defaultExtension;
        std::string initialName;
        DWORD flags;
        DWORD bufferSize;
    };

    DialogSeams()
    {
        // Cleared here, so records and unused answers left by an earlier object do not reach this
        // one.
        boxes().clear();
        boxAnswers().clear();
        fileCalls().clear();
        fileAnswers().clear();
        Backend::PelUtils::setMessageBoxFunction(&messageBox);
        Backend::PelUtils::setOpenFileNameFunction(&openFile);
        Backend::PelUtils::setSaveFileNameFunction(&saveFile);
    }
    ~DialogSeams()
    {
        Backend::PelUtils::setMessageBoxFunction(nullptr);
        Backend::PelUtils::setOpenFileNameFunction(nullptr);
        Backend::PelUtils::setSaveFileNameFunction(nullptr);
    }
    // Copying is refused because a copy's destructor would uninstall the functions while the
    // original still lives.
    DialogSeams(const DialogSeams&) = delete;
    DialogSeams& operator=(const DialogSeams&) = delete;

    static std::vector<std::string>& boxes()
    {
        static std::vector<std::string> shown;
        return shown;
    }
    static std::deque<int>& boxAnswers()
    {
        static std::deque<int> answers;
        return answers;
    }
    static std::vector<FileDialogCall>& fileCalls()
    {
        static std::vector<FileDialogCall> calls;
        return calls;
    }
    static std::deque<std::string>& fileAnswers()
    {
        static std::deque<std::string> answers;
        return answers;
    }

  private:
    static int WINAPI messageBox(HWND, LPCSTR text, LPCSTR caption, UINT)
    {
        boxes().push_back(std::string(caption) + ": " + text);
        // An empty queue answers IDYES, so a confirmation that has no scripted answer is accepted.
        if (boxAnswers().empty())
            return IDYES;
        const int answer = boxAnswers().front();
        boxAnswers().pop_front();
        return answer;
    }
    static std::string filterText(const char* filter)
    {
        std::string text;
        // The filter is a sequence of null-terminated strings ending with an empty one. They are
        // joined with "|", so "Banks\0*.bnk\0\0" becomes "Banks|*.bnk", and a null filter gives
        // "".
        for (const char* part = filter; part != nullptr && *part != '\0'; part += strlen(part) + 1)
            text += (text.empty() ? "" : "|") + std::string(part);
        return text;
    }
    static BOOL answer(bool save, LPOPENFILENAMEA dialog)
    {
        // lpstrFile is recorded before it is overwritten, so initialName is the name the dialog
        // would have shown first.
        fileCalls().push_back(FileDialogCall{
            save, dialog->hwndOwner, dialog->lpstrTitle != nullptr ? dialog->lpstrTitle : "",
            filterText(dialog->lpstrFilter), dialog->lpstrDefExt != nullptr ? dialog->lpstrDefExt : "",
            dialog->lpstrFile, dialog->Flags, dialog->nMaxFile});
        if (fileAnswers().empty())
            return FALSE;
        const std::string path = fileAnswers().front();
        fileAnswers().pop_front();
        if (path.empty())
            return FALSE;
        // lstrcpynA copies at most nMaxFile characters, terminator included, and cuts a longer
        // path.
        lstrcpynA(dialog->lpstrFile, path.c_str(), static_cast<int>(dialog->nMaxFile));
        return TRUE;
    }
    static BOOL WINAPI openFile(LPOPENFILENAMEA dialog) { return answer(false, dialog); }
    static BOOL WINAPI saveFile(LPOPENFILENAMEA dialog) { return answer(true, dialog); }
};
