#pragma once

#include "core/career/EmailData.h"

namespace Core {

// Spam.
class SpamEmailData : public EmailData {};

} // namespace Core
