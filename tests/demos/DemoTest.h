#pragma once

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "support/EngineTest.h"

/// An empty scene in which a demo can be started and its log read.
class DemoTest : public testing::EngineTest {
protected:
    using Texts = std::vector<std::string>;

    DemoTest() { Load(""); }

    /// The demo, which starts in the next frame.
    template <class T>
    static T& Add() {
        return Scene().AddChild("Cube").Add<T>();
    }

    /// What was logged since the last call.
    Texts Logged() {
        Texts texts;
        for (engine::log::Line& line : log.Take()) texts.push_back(std::move(line.text));
        return texts;
    }

    Texts LoggedIn(double seconds) {
        Wait(seconds);
        return Logged();
    }

    void Press(engine::Key key) {
        engine::Input::Get().PressKey(key);
        Frames(1);
    }
};
