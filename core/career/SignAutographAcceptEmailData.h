#pragma once

#include "core/career/EmailData.h"

namespace Core {

// Thanks for an autograph.
class SignAutographAcceptEmailData : public EmailData {};

} // namespace Core
