#pragma once

namespace Backend::MidiInput::TranslationManagement
{
struct TranslationTypeInfo;

// Lists the translation kinds in the order of the editor's list; the editor implements addTranslationType.
class TranslationEnumerator
{
  public:
    // The info is a temporary: copy it to keep it.
    virtual void addTranslationType(const TranslationTypeInfo& info) = 0;

    // Once per kind, from "Unchanged" to "Change Layer Note Toggle".
    void enumerate();

  protected:
    TranslationEnumerator() = default;
    TranslationEnumerator(const TranslationEnumerator&) = default;
    TranslationEnumerator& operator=(const TranslationEnumerator&) = default;
    ~TranslationEnumerator() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
