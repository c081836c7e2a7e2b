#include "core/career/CharitySuccessEmailData.h"

namespace Core {

EmailTextArguments CharitySuccessEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Subscribers};
}

} // namespace Core
