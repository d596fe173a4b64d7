#pragma once

namespace Backend::FunctionManagement::Functions
{

// Which modes the editor offers for a control kind, whether it has a value, and its mode when new; shared by
// the control functions and the control translations.
struct SelectControlFlags
{
    bool allowsDirections;
    bool allowsSelected;
    bool hasValue;
    bool allowsAll;
    int defaultKind;
};

}  // namespace Backend::FunctionManagement::Functions
