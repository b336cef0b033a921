/*
 * Uses up the process's thread keys, and runs work on a thread with a small stack, through POSIX
 * calls. The thread and its owner share one `work` pointer and two semaphores. Posting `asked`
 * starts a round, or ends the thread if the pointer is null, and `done` lets run return.
 */
#include <pthread.h>
#include <semaphore.h>

#include <stdexcept>
#include <vector>

#include "support/system.h"

void extendFile(const std::filesystem::path& path, uint64_t size) {
  std::filesystem::resize_file(path, size);
}

size_t withoutThreadSlots(const std::function<void()>& work) {
  std::vector<pthread_key_t> keys;
  for (pthread_key_t key{}; pthread_key_create(&key, nullptr) == 0;) keys.push_back(key);
  // The keys are given back only after this returns, so it has to return normally.
  work();
  for (const pthread_key_t key : keys) pthread_key_delete(key);
  return keys.size();
}

struct SmallThread::Parts {
  pthread_t thread;
  sem_t asked;
  sem_t done;
  const std::function<void()>* work;
};

SmallThread::SmallThread() : parts_(std::make_unique<Parts>()) {
  const auto serve = [](void* argument) -> void* {
    Parts& parts = *static_cast<Parts*>(argument);
    for (sem_wait(&parts.asked); parts.work != nullptr; sem_wait(&parts.asked)) {
      (*parts.work)();
      sem_post(&parts.done);
    }
    return nullptr;
  };
  // Both semaphores must exist before the thread does, because it waits on `asked` at once.
  sem_init(&parts_->asked, 0, 0);
  sem_init(&parts_->done, 0, 0);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  const bool started = pthread_attr_setstacksize(&attributes, stackSize) == 0 &&
                       pthread_create(&parts_->thread, &attributes, serve, parts_.get()) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) throw std::runtime_error("no thread");
}

SmallThread::~SmallThread() {
  parts_->work = nullptr;
  sem_post(&parts_->asked);
  pthread_join(parts_->thread, nullptr);
}

void SmallThread::run(const std::function<void()>& work) {
  // A plain pointer is enough, since run doesn't return before the thread has finished with the
  // caller's function.
  parts_->work = &work;
  sem_post(&parts_->asked);
  sem_wait(&parts_->done);
}
