#pragma once

#include "core/career/GameInfo.h"
#include "core/career/PlayerNameSource.h"
#include "core/career/Region.h"
#include "engine/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Core {

// Player names by nationality, from one name list per nationality (one name a line), with uniqueness within a
// match through the scene's used-names registry. One instance lives for the whole run.
class PlayerNameController : public Engine::Component, public PlayerNameSource {
public:
    static constexpr int MAX_ITERATIONS = 100;

    // Name-list resources (scene settings), loaded in this order.
    std::string America = "Texts/Names/America";
    std::string Argentina = "Texts/Names/Argentina";
    std::string Australia = "Texts/Names/Australia";
    std::string China = "Texts/Names/China";
    std::string France = "Texts/Names/France";
    std::string Greece = "Texts/Names/Greece";
    std::string Serbia = "Texts/Names/Serbia";
    std::string Spain = "Texts/Names/Spain";

    void OnCreate() override;

    std::string GetRandomPlayerName() const override;
    std::string GetRandomPlayerName(const std::string& teamKey, const GameInfo& gameInfo, Region region) const;
    std::vector<std::string> GetUniquePlayerNames(const std::string& teamKey, const GameInfo& gameInfo, Region region,
                                                  int count) const;
    static std::string GetNationalityFromTeam(const std::string& teamKey, Region region);
    static std::string GetNationalityFromRegion(Region region);

    void LoadPlayerNames(const std::string& asset, const std::string& nationality);
    static std::vector<std::string> DoLoadPlayerNames(const std::string& asset);
    // The names of a nationality; a nationality without a list fails.
    const std::vector<std::string>& GetNames(const std::string& nationality) const;

private:
    std::map<std::string, std::vector<std::string>> playersByNationality;
};

} // namespace Core
