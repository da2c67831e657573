#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "app/WindowSdl.h"

namespace app {

// Work the window hands to threads of its own (drawing pictures, decoding clips), so a frame
// never waits for it: jobs go in, results come back through Take on the caller's thread.
template <class Job, class Done>
class WindowJobs {
public:
    WindowJobs(std::function<Done(const Job&)> work, int threads) : work_(std::move(work)) {
        // SDL's threads, not std::thread: SDL frees what it keeps per thread (its error text) as
        // one of its own ends.
        for (int i = 0; i < std::max(1, threads); ++i)
            if (SDL_Thread* t = SDL_CreateThread(&Entry, "window jobs", this)) threads_.push_back(t);
    }
    ~WindowJobs() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        for (SDL_Thread* t : threads_) SDL_WaitThread(t, nullptr);
    }
    WindowJobs(const WindowJobs&) = delete;
    WindowJobs& operator=(const WindowJobs&) = delete;

    void Push(Job job) {
        if (threads_.empty()) {  // no thread could start: the work is done here and now
            Done done = work_(job);
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(done));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // What has been done since the last call.
    std::vector<Done> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }
    // Blocks until every job pushed so far is done.
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
    }

private:
    static int Entry(void* self) {
        static_cast<WindowJobs*>(self)->Work();
        return 0;
    }
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            ++running_;
            lock.unlock();
            Done done = work_(job);
            lock.lock();
            done_.push_back(std::move(done));
            if (--running_ == 0 && jobs_.empty()) idle_.notify_all();
        }
    }

    std::function<Done(const Job&)> work_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    int running_ = 0;
    bool stop_ = false;
    std::vector<SDL_Thread*> threads_;
};

}  // namespace app
