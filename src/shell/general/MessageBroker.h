#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace general {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A ready-made message.
struct MessageBody {
    explicit MessageBody(std::string text) : info(std::move(text)) {}

    std::string info;
};

/// Hands each message to the subscribers of exactly its type, in the order in which they subscribed. A handler may
/// subscribe and dispose freely: a new subscription waits for the next message, and a disposed one hears no more.
class MessageBroker : public engine::Component {
public:
    /// Made on first use. Like every broker, it goes with the scene.
    static MessageBroker& Default();
    static void SetDefault(MessageBroker& broker) { _default = broker; }
    static MessageBroker& Create(std::string channel);

    /// The subscription lasts until it is disposed of or the handler's owner ends, whether or not it is kept.
    template <class T>
    std::shared_ptr<IDisposable> Subscribe(engine::Callback<const T&> handler) {
        return registry[typeid(T)].emplace_back(std::make_shared<MBDisposable<T>>(*this, std::move(handler)));
    }

    template <class T>
    void Publish(const T& e) {
        const auto found = registry.find(typeid(T));
        if (found == registry.end()) return;
        for (const auto& subscription : Subscriptions(found->second))  // A copy, which handlers cannot disturb.
            static_cast<MBDisposable<T>&>(*subscription).Deliver(e);
    }

private:
    using Subscriptions = std::vector<std::shared_ptr<IDisposable>>;

    template <class T>
    class MBDisposable final : public IDisposable {
    public:
        MBDisposable(MessageBroker& broker, engine::Callback<const T&> handler)
            : broker(broker), handler(std::move(handler)) {}

        void Deliver(const T& message) { handler ? handler(message) : Dispose(); }

        void Dispose() override {
            handler = nullptr;
            if (broker) broker->Remove(key, *this);
        }

    private:
        engine::Ref<MessageBroker> broker;
        engine::Callback<const T&> handler;
        std::type_index key = typeid(T);
    };

    void Remove(std::type_index key, const IDisposable& subscription);

    static inline engine::Ref<MessageBroker> _default;
    std::unordered_map<std::type_index, Subscriptions> registry;
};

}  // namespace general
