// Every kernel called natively from 8 threads at once, each thread under a
// run-time root of its own (its frames carry none, so each thread gets
// one): every call ends exactly as it does on one thread, results bit for
// bit and errors by identifier and message. Built with ThreadSanitizer in
// the tsan preset.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "coefficients/tilmar.h"
#include "coefficients/tilmarn.h"
#include "forecast/vendrik.h"
#include "forecast/vendrikn.h"
#include "reliability/module_table.h"
#include "runtime/runtime_error.h"
#include "support/records.h"

namespace {

using reliability::ArgumentValue;
using reliability::CallCase;
using reliability::ModuleEntry;
using reliability::Shape;
using testing_support::InputRecord;
using testing_support::OutputRecord;

// A kernel call's arguments as records: arrays borrow copies of the case's
// values, outputs are created empty.
class NativeCall {
 public:
  NativeCall(const ModuleEntry& entry, const CallCase& call, int outputCount)
      : inputs_(entry.arguments.size()), scalars_(entry.arguments.size(), 0.0) {
    for (size_t k = 0; k < entry.arguments.size(); ++k) {
      const ArgumentValue& value = call.arguments[k];
      std::vector<double> values = value.values;
      values.resize(value.extents[0] * value.extents[1], 0.0);
      switch (entry.arguments[k].shape) {
        case Shape::Scalar: scalars_[k] = values[0]; break;
        case Shape::Column: inputs_[k] = std::make_unique<InputRecord>(InputRecord::column(values)); break;
        case Shape::Matrix:
          inputs_[k] = std::make_unique<InputRecord>(InputRecord::matrix(
              values, int32_T(value.extents[0]), int32_T(value.extents[1])));
          break;
      }
    }
    for (int k = 0; k < outputCount; ++k) outputs_.push_back(std::make_unique<OutputRecord>());
  }

  const emxDynArray_real_T* input(int position) const { return inputs_[size_t(position)]->get(); }
  real_T scalar(int position) const { return scalars_[size_t(position)]; }
  emxDynArray_real_T* output(int k) { return outputs_[size_t(k)]->get(); }

  // The outputs' extents and bits, in order.
  std::string resultBits() const {
    std::string bits;
    for (const auto& output : outputs_) {
      const int32_T extents[2] = {output->rows(), output->columns()};
      bits.append(reinterpret_cast<const char*>(extents), sizeof extents);
      const std::vector<double> values = output->values();
      bits.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double));
    }
    return bits;
  }

 private:
  std::vector<std::unique_ptr<InputRecord>> inputs_;
  std::vector<real_T> scalars_;
  std::vector<std::unique_ptr<OutputRecord>> outputs_;
};

// Each module's kernel with its native argument list.
struct NativeKernel {
  const char* word;
  int outputCount;
  void (*call)(const CallFrame* frame, NativeCall& call);
};

const NativeKernel kKernels[] = {
    {"tilmar", 2,
     [](const CallFrame* f, NativeCall& c) {
       tilmar(f, c.input(0), c.scalar(1), c.output(0), c.output(1));
     }},
    {"tilmarn", 3,
     [](const CallFrame* f, NativeCall& c) {
       tilmarn(f, c.input(0), c.input(1), c.scalar(2), c.scalar(3), c.output(0), c.output(1),
               c.output(2));
     }},
    {"vendrik", 1,
     [](const CallFrame* f, NativeCall& c) {
       vendrik(f, c.input(0), c.input(1), c.input(2), c.scalar(3), c.input(4), c.output(0));
     }},
    {"vendrikn", 1,
     [](const CallFrame* f, NativeCall& c) {
       vendrikn(f, c.input(0), c.input(1), c.input(2), c.scalar(3), c.input(4), c.output(0));
     }},
};

struct Job {
  const NativeKernel* kernel;
  const ModuleEntry* module;
  const CallCase* call;
  std::string name;
};

// The results' bits, or the error's identifier and message.
std::string run(const Job& job) {
  NativeCall call(*job.module, *job.call, job.kernel->outputCount);
  CallFrame root{nullptr, nullptr, nullptr};
  try {
    job.kernel->call(&root, call);
  } catch (const RuntimeError& error) {
    return std::string("error ") + error.identifier + "\n" + error.message;
  }
  return "results " + call.resultBits();
}

// Every case of the module table whose arguments are all real doubles (the
// native records hold nothing else).
std::vector<Job> everyNativeCall() {
  std::vector<Job> jobs;
  for (const ModuleEntry& module : reliability::modules()) {
    const NativeKernel* kernel = nullptr;
    for (const NativeKernel& candidate : kKernels) {
      if (module.word == candidate.word) kernel = &candidate;
    }
    if (kernel == nullptr) {
      ADD_FAILURE() << "no native kernel entry for " << module.word;
      continue;
    }
    for (const CallCase& call : module.cases) {
      bool native = true;
      for (const ArgumentValue& argument : call.arguments) native = native && argument.isRealDouble();
      if (native) jobs.push_back({kernel, &module, &call, module.word + " " + call.name});
    }
  }
  return jobs;
}

TEST(NativeConcurrency, EveryKernelFromEightThreadsAgreesWithOneThread) {
  const std::vector<Job> jobs = everyNativeCall();
  ASSERT_FALSE(jobs.empty());
  std::vector<std::string> expected;
  for (const Job& job : jobs) expected.push_back(run(job));

  constexpr int kThreads = 8;
  constexpr int kRounds = 6;
  std::atomic<int> waiting{kThreads};
  std::atomic<long> calls{0};
  std::mutex lock;
  std::vector<std::string> mismatches;
  auto worker = [&](int thread) {
    // All threads start together, each at another job, so that different
    // kernels and the same kernel run at the same time.
    waiting.fetch_sub(1);
    while (waiting.load() > 0) std::this_thread::yield();
    for (int round = 0; round < kRounds; ++round) {
      for (size_t k = 0; k < jobs.size(); ++k) {
        const size_t index = (k + size_t(thread) * 5) % jobs.size();
        const std::string outcome = run(jobs[index]);
        calls.fetch_add(1);
        if (outcome != expected[index]) {
          std::lock_guard<std::mutex> guard(lock);
          mismatches.push_back(jobs[index].name + " on thread " + std::to_string(thread));
        }
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(worker, t);
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(long(kThreads * kRounds) * long(jobs.size()), calls.load());
  EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " calls differ, first: "
                                  << mismatches.front();
}

}  // namespace
