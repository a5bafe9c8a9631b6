#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Picture.h"

namespace engine {

/// A picture's texels as the texture takes them, padding included, top row first.
struct Texels {
    std::vector<uint8_t> rgba;
    /// Its half-size level, when it has been made.
    std::vector<uint8_t> halfSize;
};

/// Replaces `halfSize` with the average of each two by two texels of `rgba`, which is `width` by `height` (both even).
/// They may be the same buffer.
void MakeHalfSize(const std::vector<uint8_t>& rgba, int width, int height, std::vector<uint8_t>& halfSize);

/// The baked pictures. Only their index is held; the texels stay on disk until a renderer wants them, or until they are
/// prepared for a renderer that soon will.
class Atlas : public Service<Atlas> {
public:
    /// What prepared pictures may hold between them.
    static constexpr size_t kPreparedBytes = 16 << 20;

    explicit Atlas(const std::string& folder);
    ~Atlas();

    const Picture* Find(std::string_view path) const;
    const Picture& White() const { return *white_; }

    /// Replaces `rgba` with the picture's texels, padding included, top row first.
    void ReadTexels(const Picture& picture, std::vector<uint8_t>& rgba);

    /// Has another thread read the picture's texels and make their half-size level, so that the frame that first draws
    /// it only copies them. The newest preparations push the oldest out of `kPreparedBytes`. They wait until the game
    /// is first drawn, as without a texture nothing would take them.
    void Prepare(const Picture& picture);
    /// Prepares the picture for a drawing that is about to come, as when the player presses what shows it: once it is
    /// prepared, the texture takes it a little at a time before then (see `TextureCache::PlaceAhead`).
    void Expect(const Picture& picture);
    /// Drops the picture's prepared texels, or its preparation, once it is no longer likely to be drawn soon.
    void Forget(const Picture& picture);
    /// Says that the game is drawn, into a texture that takes what is prepared.
    void NoteDrawing();
    /// Swaps the picture's prepared texels into `texels` and answers true, if they are ready.
    bool TakePrepared(const Picture& picture, Texels& texels);
    /// Copies them instead, and keeps them prepared.
    bool CopyPrepared(const Picture& picture, Texels& texels);
    /// Replaces `pictures` with those expected whose texels are ready, the oldest first.
    void ListExpected(std::vector<const Picture*>& pictures);
    /// Waits until every picture asked for has been prepared, or if the game is not drawn, until none is in hand.
    void FinishPreparing();

private:
    struct Reader {
        std::ifstream file;
        std::vector<char> packed;
    };

    void Read(const Picture& picture, Reader& reader, std::vector<uint8_t>& rgba) const;
    /// Of what is prepared. The mutex is held.
    void Drop(std::unordered_map<const Picture*, Texels>::iterator prepared);
    /// Has the thread work on what is asked for, once the game is drawn. The mutex is held.
    void BeginPreparing();
    void PrepareInTurn(std::stop_token stop);

    StringMap<Picture> pictures_;
    const Picture* white_ = nullptr;
    std::string pixelPath_;
    std::vector<std::streamoff> offsets_{0};
    Reader reader_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool isDrawn_ = false;
    /// Asked for and not yet begun.
    std::deque<const Picture*> toPrepare_;
    /// Being prepared, and whether it is still wanted.
    const Picture* inHand_ = nullptr;
    bool inHandWanted_ = false;
    std::unordered_map<const Picture*, Texels> prepared_;
    /// Of `prepared_`, the oldest first.
    std::deque<const Picture*> preparedInTurn_;
    size_t preparedBytes_ = 0;
    /// Asked for by `Expect` and not yet taken or forgotten.
    std::unordered_set<const Picture*> expected_;
    std::jthread preparer_;
};

}  // namespace engine
