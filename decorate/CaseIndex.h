// The chosen case is stored as an index into the case catalogue; this is the
// one check of whether an index names a case (the driver, the scene builder
// and the art library all fall back to the first case when it does not).
#pragma once
#include <cstddef>

inline bool IsCaseIndex(int index, std::size_t caseCount) {
    return index >= 0 && static_cast<std::size_t>(index) < caseCount;
}
