#include "core/career/ShopData.h"

namespace Core {

std::array<ShopItemBase*, ShopData::ItemCount> ShopData::GetItems() const {
    return {CasualClothes.get(),
            BusinessClothes.get(),
            LeatherJacket.get(),
            Sneakers.get(),
            Shoes.get(),
            CheapWatches.get(),
            ExpensiveWatches.get(),
            Sunglasses.get(),
            Books.get(),
            SmartPhone.get(),
            VideoGame.get(),
            TV.get(),
            Treadmill.get(),
            Apartments.get(),
            BigHouse.get(),
            Island.get(),
            Bicycle.get(),
            Car.get(),
            Helicopter.get(),
            Jet.get(),
            Yacht.get(),
            Gold.get(),
            Business.get(),
            Stocks.get(),
            Blog.get(),
            Lottery.get()};
}

void ShopData::Fix() {
    const ShopData catalogue;
    auto restore = [](auto& item, const auto& fresh) {
        if (!item) item = std::make_shared<std::remove_cvref_t<decltype(*fresh)>>(*fresh);
    };
    restore(CasualClothes, catalogue.CasualClothes);
    restore(BusinessClothes, catalogue.BusinessClothes);
    restore(LeatherJacket, catalogue.LeatherJacket);
    if (!Sneakers) Sneakers = std::make_shared<ShopItem>("SNEAKERS", 100); // older careers priced them at 100
    restore(Shoes, catalogue.Shoes);
    restore(CheapWatches, catalogue.CheapWatches);
    restore(ExpensiveWatches, catalogue.ExpensiveWatches);
    restore(Sunglasses, catalogue.Sunglasses);
    restore(Books, catalogue.Books);
    restore(SmartPhone, catalogue.SmartPhone);
    restore(VideoGame, catalogue.VideoGame);
    restore(TV, catalogue.TV);
    restore(Treadmill, catalogue.Treadmill);
    restore(Apartments, catalogue.Apartments);
    restore(BigHouse, catalogue.BigHouse);
    restore(Island, catalogue.Island);
    restore(Bicycle, catalogue.Bicycle);
    restore(Car, catalogue.Car);
    restore(Helicopter, catalogue.Helicopter);
    restore(Jet, catalogue.Jet);
    restore(Yacht, catalogue.Yacht);
    restore(Gold, catalogue.Gold);
    restore(Business, catalogue.Business);
    restore(Stocks, catalogue.Stocks);
    restore(Blog, catalogue.Blog);
    restore(Lottery, catalogue.Lottery);
}

} // namespace Core
