#pragma once

#include "engine/scene/Component.h"

/// Made at start-up, but without duties: tasks are kept by `BeanManager`.
class TaskManager : public engine::Owner {
public:
    static inline engine::Ref<TaskManager> Instance;

    TaskManager() { Instance = this; }
};

/// A base for task components, of which there are none.
class Tasks : public engine::Component {
protected:
    Tasks() = default;
};
