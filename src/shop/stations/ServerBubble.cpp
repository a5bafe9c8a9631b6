/*
 * Switches the rig's node on before playing, queues the idle loop behind the first clip, and hides
 * the node through the closing clip's callback.
 */
#include "shop/stations/ServerBubble.h"

#include "engine/scene/Fields.h"

void ServerBubble::Describe(engine::Fields& fields) { fields.Require("skeletonAnimation", skeletonAnimation); }

void ServerBubble::Show() {
    skeletonAnimation->node().SetActive(true);
    skeletonAnimation->Play("chuxian");
    skeletonAnimation->QueueLoop("daiji");
}

void ServerBubble::EndShow() { skeletonAnimation->Play("xiaoshi", {this, &ServerBubble::Hide}); }
