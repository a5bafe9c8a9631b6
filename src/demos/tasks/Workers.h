#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <vector>

/// The threads of a demo: a small pool, and any number of dedicated ones. Destroying it cuts their sleeps short, drops
/// the work that has not begun and joins them all. Work is handed in from one thread only.
class Workers {
public:
    /// What work ends with when its workers go first.
    struct Cancelled : std::runtime_error {
        Cancelled() : runtime_error("the task was cancelled") {}
    };

    /// Shortens every `Sleep`, so that tests need not sit through them.
    static inline std::atomic<double> sleepScale = 1;

    Workers();
    ~Workers();

    /// Runs `work` on the pool. The future gets its result or its fault.
    template <class F>
    auto Submit(F work) {
        return Package(std::move(work), &Workers::Enqueue);
    }

    /// The same on a thread of its own.
    template <class F>
    auto Spawn(F work) {
        return Package(std::move(work), &Workers::StartThread);
    }

    /// Runs both on the pool. If neither fails, the thread that finishes last calls `then` with the two results.
    template <class First, class Second, class Then>
    void SubmitBoth(First first, Second second, Then then) {
        struct Join {
            explicit Join(Then then) : then(std::move(then)) {}

            void Arrive() {
                if (--missing == 0) then(*first, *second);
            }

            Then then;
            std::optional<std::invoke_result_t<First>> first;
            std::optional<std::invoke_result_t<Second>> second;
            std::atomic<int> missing = 2;
        };
        const auto join = std::make_shared<Join>(std::move(then));
        Submit([join, first] {
            join->first = first();
            join->Arrive();
        });
        Submit([join, second] {
            join->second = second();
            join->Arrive();
        });
    }

    /// Blocks until one of the pool's `tasks`, of which there must be some, has finished. Takes it out of the list.
    template <class T>
    std::future<T> TakeAny(std::vector<std::future<T>>& tasks) {
        auto found = tasks.end();
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return (found = std::ranges::find_if(tasks, IsCompleted<T>)) != tasks.end(); });
        std::future<T> taken = std::move(*found);
        tasks.erase(found);
        return taken;
    }

    template <class T>
    static bool IsCompleted(const std::future<T>& task) {
        return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // These are about the calling thread, whichever that is.
    static void Sleep(std::chrono::milliseconds time);
    static void ThrowIfCancelled();
    static bool IsPoolThread();
    /// A small number that no other thread has.
    static int ThreadId();

private:
    using Job = std::packaged_task<void()>;

    template <class F>
    auto Package(F work, void (Workers::*start)(Job)) {
        std::packaged_task<std::invoke_result_t<F>()> task(std::move(work));
        auto result = task.get_future();
        (this->*start)(Job(std::move(task)));
        return result;
    }

    void Enqueue(Job job);
    void StartThread(Job job);
    void Serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable finished_;
    std::deque<Job> queue_;
    std::vector<std::jthread> threads_;  // Last, so that they are joined while the rest still stands.
};
