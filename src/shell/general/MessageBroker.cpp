/*
 * Creates brokers as named children of the current scene and takes disposed subscriptions off
 * their lists.
 */
#include "shell/general/MessageBroker.h"

#include "engine/scene/World.h"

namespace general {

MessageBroker& MessageBroker::Default() {
    if (!_default) _default = Create("DefaultMessageBroker");
    return *_default;
}

MessageBroker& MessageBroker::Create(std::string channel) {
    return engine::World::Get().Scene().AddChild(std::move(channel)).Add<MessageBroker>();
}

void MessageBroker::Remove(std::type_index key, const IDisposable& subscription) {
    // Matches by address, so a second disposal removes nothing; Subscribe has already made the
    // key.
    std::erase_if(registry.at(key), [&](const auto& listed) { return listed.get() == &subscription; });
}

}  // namespace general
