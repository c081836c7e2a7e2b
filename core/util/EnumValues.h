#pragma once

#include <array>

namespace Core::Util {

// The declared values of an enumeration, in declaration order, for the helpers that draw one at random.
// An enumeration drawn that way specialises this next to its declaration.
template <class T> struct EnumValues;

} // namespace Core::Util
