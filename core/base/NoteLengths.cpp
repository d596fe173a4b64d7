#include "base/NoteLengths.h"

#include "base/CppLib.h"

#include <cmath>
#include <cstdint>

const NoteLength NOTE_LENGTH_NAMES[NOTE_LENGTH_COUNT] = {
    {20, "1/64 Triplet"}, {40, "1/32 Triplet"}, {60, "1/32"},
    {80, "1/16 Triplet"}, {120, "1/16"},        {160, "1/8 Triplet"},
    {180, "1/16 Dotted"}, {240, "1/8"},         {320, "1/4 Triplet"},
    {360, "1/8 Dotted"},  {480, "1/4"},         {640, "1/2 Triplet"},
    {720, "1/4 Dotted"},  {960, "1/2"},         {1280, "Whole Triplet"},
    {1440, "1/2 Dotted"}, {1920, "Whole"},      {2880, "Whole Dotted"},
    {3840, "2 Whole"},    {7680, "4 Whole"},    {15360, "8 Whole"},
    {30720, "16 Whole"},
};

std::string noteLengthToString(int ticks)
{
    int index = noteLengthToIndex(ticks);
    return index != 0 ? NOTE_LENGTH_NAMES[index - 1].name : CppLib::intToString(ticks);
}

int noteLengthToIndex(int ticks)
{
    for (int i = 0; i < NOTE_LENGTH_COUNT; ++i)
    {
        if (NOTE_LENGTH_NAMES[i].ticks == ticks)
        {
            return i + 1;
        }
    }
    return 0;
}

int noteLengthToNearestIndex(int ticks)
{
    for (int i = 0; i < NOTE_LENGTH_COUNT; ++i)
    {
        if (NOTE_LENGTH_NAMES[i].ticks >= ticks)
        {
            return i + 1;
        }
    }
    return NOTE_LENGTH_COUNT;
}

int noteLengthFromIndex(int index)
{
    if (index < 1 || index > NOTE_LENGTH_COUNT)
    {
        return PPQ;
    }
    return NOTE_LENGTH_NAMES[index - 1].ticks;
}

namespace
{
// Difference with 32-bit wrap-around instead of undefined overflow.
int32_t difference(int a, int b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

int scaleValue(int inMin, int inMax, int value, int outMin, int outMax)
{
    bool negative = value < 0;
    // Clamped in 64 bits so that the magnitude of INT_MIN is representable.
    int64_t magnitude = negative ? -static_cast<int64_t>(value) : value;
    if (magnitude < inMin)
    {
        magnitude = inMin;
    }
    if (magnitude > inMax)
    {
        magnitude = inMax;
    }
    int v = static_cast<int>(magnitude);

    double x =
        static_cast<double>(difference(outMax, outMin)) * difference(v, inMin) / difference(inMax, inMin) +
        outMin;
    if (negative)
    {
        x = -x;
    }
    // The half is added after the sign is restored, so an exact negative result moves toward zero.
    return static_cast<int>(x + 0.5);
}

int scaleExponential(int value, int min, int max)
{
    // Single precision except for the exponential, so stored speeds map to the same values as before.
    float a = std::log(static_cast<float>(min));
    float b = std::log(static_cast<float>(max));
    float t = static_cast<float>(127 - value) / 127.0f;
    float e = (b - a) * t + a;
    float y = static_cast<float>(std::exp(static_cast<double>(e)));
    if (y < min)
    {
        y = static_cast<float>(min);
    }
    if (y > max)
    {
        y = static_cast<float>(max);
    }
    return static_cast<int>(y);
}
