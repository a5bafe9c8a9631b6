/*
 * Picks a customer's name, description and portrait by whether its group is marked as attended in
 * the saved state.
 */
#include "panels/customers/CustomerLooks.h"

#include "data/BeanManager.h"
#include "data/config/EconomyRecords.h"
#include "engine/gfx/Picture.h"

CustomerLooks CustomerLooks::Of(const Customer& row) {
    if (Varnik::BeanManager::Instance->GetCustomerAttended(row.Group))
        return {row.Name, row.Description, engine::FindPicture(row.Icon)};
    return {"key_wtf", "key_wtf", engine::FindPicture("Textures/UI/Custom/ui_keren_weijiesuo")};
}
