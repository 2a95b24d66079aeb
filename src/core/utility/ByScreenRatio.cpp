/*
 * Picks a value from content by comparing each pair's ratio with the cached screen ratio, in one
 * pass that keeps the best pair so far.
 */
#include "core/utility/ByScreenRatio.h"

#include "core/utility/DeviceUtils.h"
#include "engine/scene/Type.h"

namespace cb {

template <class T>
void ScreenRatioValuePair<T>::Describe(Type<ScreenRatioValuePair>& a_type)
{
    a_type.Field("ratio", &ScreenRatioValuePair::ratio);
    a_type.Field("value", &ScreenRatioValuePair::value);
}

template <class T>
void ByScreenRatio<T>::Describe(Type<ByScreenRatio>& a_type)
{
    a_type.Required("pairs", &ByScreenRatio::pairs);
}

template <class T>
T ByScreenRatio<T>::GetValue() const
{
    // An empty list throws here. With ratios 1.33, 1.6 and 2 on a 1.78 screen, the loop moves on
    // to 1.6 and stops short of 2.
    const ScreenRatioValuePair<T>* best = &pairs.at(0);
    for (const ScreenRatioValuePair<T>& pair : pairs) {
        const bool isCloser = std::integral<T> ? pair.ratio > best->ratio : pair.ratio >= best->ratio;
        if (isCloser && pair.ratio <= DeviceUtils::screenRatio)
            best = &pair;
    }
    return best->value;
}

// The template bodies are in this source file, so another value type needs its own lines here to
// link.
template struct ScreenRatioValuePair<int>;
template struct ScreenRatioValuePair<float>;
template struct ByScreenRatio<int>;
template struct ByScreenRatio<float>;

} // namespace cb
