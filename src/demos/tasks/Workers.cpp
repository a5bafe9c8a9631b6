#include "demos/tasks/Workers.h"

namespace {

/// The tasks mostly sleep, so this is how many run side by side and has nothing to do with the cores.
constexpr int kPoolSize = 4;

thread_local std::stop_token cancellation;
thread_local bool isPoolThread = false;

}  // namespace

Workers::Workers() {
    for (int i = 0; i < kPoolSize; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

Workers::~Workers() {
    // All at once: told one by one, the later threads would take up new work while the first are being joined.
    const std::scoped_lock lock(mutex_);
    for (std::jthread& thread : threads_) thread.request_stop();
}

void Workers::Enqueue(Job job) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(job));
    queued_.notify_one();
}

void Workers::StartThread(Job job) {
    threads_.emplace_back([job = std::move(job)](std::stop_token stop) mutable {
        cancellation = std::move(stop);
        job();
    });
}

void Workers::Serve(const std::stop_token& stop) {
    cancellation = stop;
    isPoolThread = true;
    std::unique_lock lock(mutex_);
    while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        job();
        lock.lock();
        finished_.notify_all();
    }
}

void Workers::Sleep(std::chrono::milliseconds time) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, cancellation, time * sleepScale.load(), [] { return false; });
    ThrowIfCancelled();
}

void Workers::ThrowIfCancelled() {
    if (cancellation.stop_requested()) throw Cancelled();
}

bool Workers::IsPoolThread() { return isPoolThread; }

int Workers::ThreadId() {
    static std::atomic<int> lastId = 0;
    thread_local const int id = ++lastId;
    return id;
}
