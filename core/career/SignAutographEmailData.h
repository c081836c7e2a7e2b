#pragma once

#include "core/career/EmailData.h"

namespace Core {

// A request for an autograph.
class SignAutographEmailData : public EmailData {};

} // namespace Core
