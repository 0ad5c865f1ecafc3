#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

class ItemBase;

// A stop on the way. A drink bought here and given to 楚侯 brings him to the door on the night's first turn.
class Story_ServiceAreaStudyTrip final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;

private:
    CodeNode* BuildStoryTree() override;
    CodeNode& AtTheFridge();
    CodeNode& Purchase();
    bool CanAffordDrink() const;
    void BuyElectrolyteDrink() const;
    void GiveDrinkToOmbrel() const;

    std::string img_Bus = "大巴车上";
    std::string img_BusStops = "大巴到站";
    std::string img_Toilet = "服务区洗手间 (2)";
    std::string img_ToiletInside = "服务区厕所";
    std::string img_Sky = "服务区天空 (2)";
    std::string img_BuyDrink = "服务区买饮料";
    std::string img_PurchaseDrink = "购买饮料";
    std::string img_FeedOmbrel = "喂楚侯喝饮料";
    std::string img_OmbrelRefused = "楚侯没喝到";
    TemplateOf<ItemBase> electrolyteDrinkPrefab;
    int electrolyteDrinkPriceInCents = 500;  // The lines and labels name this price.
};

}  // namespace afterhours
