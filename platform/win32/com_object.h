#pragma once
// The reference count of a COM object of ours: it starts at one, held by its maker, and the last
// Release deletes the object. One count serves all the interfaces the object implements.

#include "win32_api.h"

#include <atomic>

template <class Object, class... Interfaces>
class ComObject : public Interfaces... {
 public:
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete static_cast<Object*>(this);
    return left;
  }

 private:
  std::atomic<ULONG> references_ = 1;
};
