#pragma once

#include "engine/scene/ComponentRegistry.h"

// The game's components that scenes and templates may name, a function for each folder.

void AddShellComponents(engine::ComponentRegistry& registry);
void AddShopComponents(engine::ComponentRegistry& registry);
void AddPanelComponents(engine::ComponentRegistry& registry);
void AddDemoComponents(engine::ComponentRegistry& registry);
