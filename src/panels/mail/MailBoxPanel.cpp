/*
 * Fills the mailbox with the letters received and steers the atlas around its opening. The two
 * static functions need no open window: both walk the pictures of the letters held and pass each
 * one to the atlas, to be prepared, forgotten or expected. UpdateUI builds its rows from the same
 * list of letter ids.
 */
#include "panels/mail/MailBoxPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/gfx/Atlas.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "panels/mail/MailItem.h"
#include "shell/windows/UIManagers.h"

namespace Varnik {
namespace {

// Visits a node's own picture first and then its whole subtree; an image without a picture is
// passed over.
template <class F>
void ForEachPictureIn(const engine::Node& node, F&& visit) {
    if (const auto* image = node.Get<engine::Image>(); image && image->picture) visit(*image->picture);
    for (size_t i = 0; i < node.ChildCount(); ++i) ForEachPictureIn(node.Child(i), visit);
}

/// The letters' pictures, and with `withWindow`, those of the window itself, which other windows may have pushed out of
/// the texture.
template <class F>
void ForEachPicture(bool withWindow, F&& visit) {
    for (const int id : BeanManager::Instance->GetHadLetterID()) {
        if (const engine::Picture* picture = Res::Instance->GetLetterSprite(id)) visit(*picture);
    }
    // As long as the window is not found, just the letters' pictures are visited.
    if (const Windows* window = UIManagers::Instance->GetWindow("MailBoxPanel"); window && withWindow)
        ForEachPictureIn(window->node(), visit);
}

}  // namespace

void MailBoxPanel::PrepareLetters(bool soon) {
    engine::Atlas& atlas = engine::Atlas::Get();
    // Preparing leaves the window's own pictures out, while forgetting includes them.
    if (soon) return ForEachPicture(false, [&](const engine::Picture& picture) { atlas.Prepare(picture); });
    ForEachPicture(true, [&](const engine::Picture& picture) { atlas.Forget(picture); });
}

void MailBoxPanel::ExpectLetters() {
    engine::Atlas& atlas = engine::Atlas::Get();
    ForEachPicture(true, [&](const engine::Picture& picture) { atlas.Expect(picture); });
}

void MailBoxPanel::UpdateUI() {
    engine::Node& contentView = node().Require("Scroll View/Viewport/Content");
    // The old rows go first, or a second showing would list each letter twice.
    contentView.DestroyChildren();
    const engine::Prefab entryTemplate("Prefabs/UI/MailItem");
    for (const int id : BeanManager::Instance->GetHadLetterID())
        entryTemplate.Instantiate<MailItem>(contentView).SetData(DataManager::Instance->GetLetter(id));
    // Counted after the loop, so the notice appears when no letter made a row.
    node().Require("Scroll View/Viewport/NoItem").SetActive(contentView.ChildCount() == 0);
}

}  // namespace Varnik
