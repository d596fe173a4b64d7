#pragma once

namespace Gui::FunctionSettingsWindow
{
// Told once after each edit that a settings dialog applied to its batch.
class FunctionSettingsListener
{
  public:
    virtual void functionSettingsChanged() = 0;

  protected:
    FunctionSettingsListener() = default;
    FunctionSettingsListener(const FunctionSettingsListener&) = default;
    FunctionSettingsListener& operator=(const FunctionSettingsListener&) = default;
    ~FunctionSettingsListener() = default;
};

}  // namespace Gui::FunctionSettingsWindow
