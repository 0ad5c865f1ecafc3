#pragma once

namespace afterhours {

class Fields;

// One offer of 糖柯's shop. Prices are in yuan, with one decimal.
struct ShopItemData {
    void Describe(Fields& fields);
    bool operator==(const ShopItemData&) const = default;

    int assetId = 0;
    int quantity = 1;
    float price = 0;
    float originalPrice = 0;
    bool isHalfPrice = false;
    bool isSold = false;
};

}  // namespace afterhours
