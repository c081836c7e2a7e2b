/*
 * Checks that a rate is printed rounded to one decimal but coloured by its unrounded value, with
 * the expected text made by putting the coloured number in place of {0} in the localized title.
 */
#include "core/localization/UIUtil.h"
#include "core/localization/LocalizationManager.h"
#include "core/util/CommonColors.h"
#include "core/util/TextUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(UIUtilTest, RateTextRoundsHalfAwayButColoursByTheRawValue) {
    auto localization = Core::Localization::LocalizationManager::Standalone();
    const std::string title = localization->GetText("RATE_TITLE");
    struct Case {
        float rate;
        const char* number;
        const char* color;
    };
    using Colors = Core::Util::CommonColors;
    // 2.95 and 3 both print as 3.0 yet differ in colour, and 3.95 prints as 4.0 but stays in the
    // fair colour.
    for (Case c : {Case{2.95f, "3.0", Colors::RATE_POOR},
                   {4.25f, "4.3", Colors::RATE_GOOD},
                   {3.95f, "4.0", Colors::RATE_FAIR},
                   {0, "0.0", Colors::RATE_POOR},
                   {5, "5.0", Colors::RATE_GOOD},
                   {3, "3.0", Colors::RATE_FAIR}}) {
        std::string expected =
            Core::Util::TextUtils::ReplaceAll(title, "{0}", Core::Util::TextUtils::ToColor(c.number, c.color));
        EXPECT_EQ(Core::Localization::UIUtil::GetRateText(c.rate, *localization), expected) << c.rate;
    }
}

} // namespace
