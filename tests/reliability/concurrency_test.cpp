// Every kernel called natively from 8 threads at once, each thread under a
// run-time root of its own (its frames carry none, so each thread gets
// one): every call ends exactly as it does on one thread, results bit for
// bit and errors by identifier and message; also beside gateway calls of
// the same module file. Built with ThreadSanitizer in the tsan preset.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "coefficients/tilmar.h"
#include "coefficients/tilmarn.h"
#include "fixtures/records.h"
#include "forecast/vendrik.h"
#include "forecast/vendrikn.h"
#include "tvvar/tvvar_forecast.h"
#include "tvvar/tvvar_irf.h"
#include "tvvar/tvvar_irf_evolving.h"
#include "reliability/expectations.h"
#include "reliability/module_table.h"
#include "roots/orvane.h"
#include "roots/orvanen.h"
#include "tvvar/tvvar_maxmod.h"
#include "tvvar/tvvar_stable.h"
#include "runtime/errors/runtime_error.h"
#include "statespace/sv_draw.h"
#include "statespace/tvp_draw_path.h"
#include "support/module_harness.h"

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
  NativeCall(const ModuleEntry& entry, const CallCase& call, int outputCount,
             int outputDimensions)
      : inputs_(entry.arguments.size()), scalars_(entry.arguments.size(), 0.0) {
    for (size_t k = 0; k < entry.arguments.size(); ++k) {
      const ArgumentValue& value = call.arguments[k];
      std::vector<double> values = value.values;
      size_t count = 1;
      for (size_t extent : value.extents) count *= extent;
      values.resize(count, 0.0);
      switch (entry.arguments[k].shape) {
        case Shape::Scalar: scalars_[k] = values[0]; break;
        case Shape::Column:
          inputs_[k] = std::make_unique<InputRecord>(InputRecord::column(values));
          break;
        case Shape::Matrix:
          inputs_[k] = std::make_unique<InputRecord>(InputRecord::matrix(
              values, int32_T(value.extents[0]), int32_T(value.extents[1])));
          break;
        case Shape::Array3: {
          std::vector<int32_T> extents(value.extents.begin(), value.extents.end());
          extents.resize(3, 1);
          inputs_[k] = std::make_unique<InputRecord>(std::move(values), std::move(extents));
          break;
        }
      }
    }
    for (int k = 0; k < outputCount; ++k) {
      outputs_.push_back(std::make_unique<OutputRecord>(outputDimensions));
    }
  }

  const emxDynArray_real_T* input(int position) const { return inputs_[size_t(position)]->get(); }
  real_T scalar(int position) const { return scalars_[size_t(position)]; }
  emxDynArray_real_T* output(int k) { return outputs_[size_t(k)]->get(); }
  // For kernels that return their result instead of filling outputs.
  void setScalarResult(real_T value) { scalarResults_.push_back(value); }

  // Any scalar result's bits, then the outputs' extents and bits in order.
  std::string resultBits() const {
    std::string bits(reinterpret_cast<const char*>(scalarResults_.data()),
                     scalarResults_.size() * sizeof(real_T));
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
  std::vector<real_T> scalarResults_;
};

// Each module's kernel with its native argument list. `call` calls the
// kernel at `kernel`: the one linked into this test, or the one a module
// file exports under the module's word.
struct NativeKernel {
  const char* word;
  int outputCount;
  const void* linked;
  void (*call)(const void* kernel, const CallFrame* frame, NativeCall& call);
  int outputDimensions = 2;  // of every output record
};

template <typename Kernel>
Kernel at(const void* address) {
  return reinterpret_cast<Kernel>(const_cast<void*>(address));
}

const NativeKernel kKernels[] = {
    {"orvane", 0, reinterpret_cast<const void*>(&orvane),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       c.setScalarResult(at<decltype(&orvane)>(kernel)(f, c.input(0), c.scalar(1)));
     }},
    {"orvanen", 0, reinterpret_cast<const void*>(&orvanen),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       c.setScalarResult(at<decltype(&orvanen)>(kernel)(f, c.input(0), c.scalar(1)));
     }},
    {"tilmar", 2, reinterpret_cast<const void*>(&tilmar),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       at<decltype(&tilmar)>(kernel)(f, c.input(0), c.scalar(1), c.output(0), c.output(1));
     }},
    {"tilmarn", 3, reinterpret_cast<const void*>(&tilmarn),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       at<decltype(&tilmarn)>(kernel)(f, c.input(0), c.input(1), c.scalar(2), c.scalar(3),
                                      c.output(0), c.output(1), c.output(2));
     }},
    {"vendrik", 1, reinterpret_cast<const void*>(&vendrik),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       at<decltype(&vendrik)>(kernel)(f, c.input(0), c.input(1), c.input(2), c.scalar(3),
                                      c.input(4), c.output(0));
     }},
    {"vendrikn", 1, reinterpret_cast<const void*>(&vendrikn),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       at<decltype(&vendrikn)>(kernel)(f, c.input(0), c.input(1), c.input(2), c.scalar(3),
                                       c.input(4), c.output(0));
     }},
    {"tvvar_maxmod", 1, reinterpret_cast<const void*>(&tvvar_maxmod),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       real_T m = 0.0;
       at<decltype(&tvvar_maxmod)>(kernel)(f, c.input(0), c.scalar(1), &m, c.output(0));
       c.setScalarResult(m);
     }},
    {"tvvar_stable", 0, reinterpret_cast<const void*>(&tvvar_stable),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       real_T ok = 0.0;
       real_T first = 0.0;
       at<decltype(&tvvar_stable)>(kernel)(f, c.input(0), c.scalar(1), c.scalar(2), &ok, &first);
       c.setScalarResult(ok);
       c.setScalarResult(first);
     }},
    {"tvvar_irf", 1, reinterpret_cast<const void*>(&tvvar_irf),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       at<decltype(&tvvar_irf)>(kernel)(f, c.input(0), c.scalar(1), c.scalar(2), c.input(3),
                                        c.output(0));
     },
     4},
    {"tvvar_irf_evolving", 1, reinterpret_cast<const void*>(&tvvar_irf_evolving),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       at<decltype(&tvvar_irf_evolving)>(kernel)(f, c.input(0), c.scalar(1), c.scalar(2),
                                                 c.input(3), c.output(0));
     },
     4},
    {"tvvar_forecast", 1, reinterpret_cast<const void*>(&tvvar_forecast),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       at<decltype(&tvvar_forecast)>(kernel)(f, c.input(0), c.scalar(1), c.input(2), c.input(3),
                                             c.input(4), c.output(0));
     }},
    {"tvp_draw_path", 1, reinterpret_cast<const void*>(&tvp_draw_path),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       real_T loglik = 0.0;
       real_T accepted = 0.0;
       real_T tries = 0.0;
       at<decltype(&tvp_draw_path)>(kernel)(f, c.input(0), c.input(1), c.input(2), c.input(3),
                                            c.input(4), c.input(5), c.input(6), c.scalar(7),
                                            c.scalar(8), c.output(0), &loglik, &accepted, &tries);
       c.setScalarResult(loglik);
       c.setScalarResult(accepted);
       c.setScalarResult(tries);
     }},
    {"sv_draw", 2, reinterpret_cast<const void*>(&sv_draw),
     [](const void* kernel, const CallFrame* f, NativeCall& c) {
       at<decltype(&sv_draw)>(kernel)(f, c.input(0), c.input(1), c.input(2), c.input(3),
                                      c.input(4), c.input(5), c.input(6), c.input(7), c.input(8),
                                      c.output(0), c.output(1));
     }},
};

struct Job {
  const NativeKernel* kernel;
  const void* address;
  const ModuleEntry* module;
  const CallCase* call;
  std::string name;
};

// The results' bits, or the error's identifier and message.
std::string run(const Job& job) {
  NativeCall call(*job.module, *job.call, job.kernel->outputCount, job.kernel->outputDimensions);
  CallFrame root{nullptr, nullptr, nullptr};
  try {
    job.kernel->call(job.address, &root, call);
  } catch (const RuntimeError& error) {
    return std::string("error ") + error.identifier + "\n" + error.message;
  }
  return "results " + call.resultBits();
}

const NativeKernel* kernelOf(const ModuleEntry& module) {
  for (const NativeKernel& kernel : kKernels) {
    if (module.word == kernel.word) return &kernel;
  }
  ADD_FAILURE() << "no native kernel entry for " << module.word;
  return nullptr;
}

// The module's cases whose arguments are all real doubles (the native
// records hold nothing else) and that pass every argument (a native call
// leaves none out), calling the kernel at `address`.
std::vector<Job> nativeCalls(const ModuleEntry& module, const NativeKernel& kernel,
                             const void* address) {
  std::vector<Job> jobs;
  for (const CallCase& call : module.cases) {
    bool native = call.arguments.size() == module.arguments.size();
    for (const ArgumentValue& argument : call.arguments) native = native && argument.isRealDouble();
    if (native) jobs.push_back({&kernel, address, &module, &call, module.word + " " + call.name});
  }
  return jobs;
}

// Runs `threads` threads at once, each calling `work`(thread, round) for
// `rounds` rounds; returns the descriptions of the calls that differed.
std::vector<std::string> runTogether(int threads, int rounds,
                                     const std::function<std::string(int, int)>& work) {
  std::atomic<int> waiting{threads};
  std::mutex lock;
  std::vector<std::string> mismatches;
  auto worker = [&](int thread) {
    waiting.fetch_sub(1);
    while (waiting.load() > 0) std::this_thread::yield();  // all start together
    for (int round = 0; round < rounds; ++round) {
      std::string mismatch = work(thread, round);
      if (!mismatch.empty()) {
        std::lock_guard<std::mutex> guard(lock);
        mismatches.push_back(mismatch + " on thread " + std::to_string(thread));
      }
    }
  };
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t) running.emplace_back(worker, t);
  for (std::thread& thread : running) thread.join();
  return mismatches;
}

// One round of a thread: every job once, starting at a job of its own so
// that different kernels and the same kernel run at the same time.
std::string runJobs(const std::vector<Job>& jobs, const std::vector<std::string>& expected,
                    int thread) {
  std::string mismatches;
  for (size_t k = 0; k < jobs.size(); ++k) {
    const size_t index = (k + size_t(thread) * 5) % jobs.size();
    if (run(jobs[index]) != expected[index]) mismatches += jobs[index].name + "; ";
  }
  return mismatches;
}

TEST(NativeConcurrency, EveryKernelFromEightThreadsAgreesWithOneThread) {
  std::vector<Job> jobs;
  for (const ModuleEntry& module : reliability::modules()) {
    if (const NativeKernel* kernel = kernelOf(module)) {
      for (Job& job : nativeCalls(module, *kernel, kernel->linked)) jobs.push_back(std::move(job));
    }
  }
  ASSERT_FALSE(jobs.empty());
  std::vector<std::string> expected;
  for (const Job& job : jobs) expected.push_back(run(job));

  const std::vector<std::string> mismatches =
      runTogether(8, 6, [&](int thread, int) { return runJobs(jobs, expected, thread); });
  EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " rounds differ, first: "
                                  << mismatches.front();
}

// A host thread calling a module's gateway while seven threads call the
// kernel the same module file exports: neither disturbs the other.
TEST(NativeConcurrency, GatewayCallsBesideNativeCallsOfTheSameModuleFile) {
  for (const ModuleEntry& module : reliability::modules()) {
    const NativeKernel* kernel = kernelOf(module);
    if (kernel == nullptr) continue;
    mexhost::ModuleFile file(testing_support::modulePath(module.word));
    const void* exported = file.symbol(module.word);
    ASSERT_NE(nullptr, exported) << module.word;
    const std::vector<Job> jobs = nativeCalls(module, *kernel, exported);
    std::vector<std::string> expected;
    for (const Job& job : jobs) expected.push_back(run(job));

    const CallCase& gatewayCase = module.cases.front();
    testing_support::Inputs inputs;
    reliability::addArguments(inputs, gatewayCase.arguments);
    const testing_support::CallOutcome clean =
        testing_support::settle(file.call(gatewayCase.nlhs, inputs.list()));
    ASSERT_TRUE(clean.ok) << module.word << ": " << clean.describe();

    const std::vector<std::string> mismatches = runTogether(8, 20, [&](int thread, int) {
      if (thread != 0) return runJobs(jobs, expected, thread);
      const testing_support::CallOutcome outcome =
          testing_support::settle(file.call(gatewayCase.nlhs, inputs.list()));
      return outcome == clean ? std::string() : "the gateway call " + outcome.describe();
    });
    EXPECT_TRUE(mismatches.empty()) << module.word << ": " << mismatches.size()
                                    << " rounds differ, first: " << mismatches.front();
  }
}

}  // namespace
