/*
 * Refills the bag list with nothing to pick, then scrolls it to the start.
 */
#include "panels/bag/BagBigPanel.h"

#include "engine/ui/ScrollView.h"
#include "panels/bag/BagList.h"

void BagBigPanel::ShowProduct() {
    node().Require<BagList>("Scroll View").Refresh(nullptr);
    node().Require<engine::ScrollView>("Scroll View").ScrollToStart();
}
