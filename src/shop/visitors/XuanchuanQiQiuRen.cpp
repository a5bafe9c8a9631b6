/*
 * Runs a timed show: the rigs appear and loop for the given duration, play a leaving clip, then
 * are switched off, each stage scheduling the next with Invoke.
 */
#include "shop/visitors/XuanchuanQiQiuRen.h"

#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "shell/SoundManager.h"

namespace {

constexpr float kVanishSeconds = 0.5f;

}  // namespace

void XuanchuanQiQiuRen::Describe(engine::Fields& fields) { fields.Require("qiQiuRen", qiQiuRen); }

void XuanchuanQiQiuRen::Show(float duration) {
    // A Finish or Hide left over from an earlier show would cut this one short.
    CancelInvoke();
    for (const auto& figure : qiQiuRen) {
        Varnik::SoundManager::Instance->PlaySound("Clown");
        figure->node().SetActive(true);
        figure->Play("chuaxian");
        figure->QueueLoop("xuanchuan");
    }
    Invoke("Finish", duration, {this, &XuanchuanQiQiuRen::Finish});
}

void XuanchuanQiQiuRen::Finish() {
    for (const auto& figure : qiQiuRen) figure->Play("xiaoshi");
    Invoke("Hide", kVanishSeconds, {this, &XuanchuanQiQiuRen::Hide});
}

void XuanchuanQiQiuRen::Hide() {
    for (const auto& figure : qiQiuRen) figure->node().SetActive(false);
}
