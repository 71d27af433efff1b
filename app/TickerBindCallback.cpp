/*
 * Lets a download watch the ticker's cancel flag: OnStartBinding and OnProgress return E_ABORT
 * once it is raised, which ends the binding; the other notifications are accepted or declined as
 * not implemented.
 */
#include "app/TickerBindCallback.h"

HRESULT STDMETHODCALLTYPE TickerBindCallback::QueryInterface(REFIID iid, void** object) {
  // Only these two interfaces are offered; for any other, the out pointer is nulled.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IBindStatusCallback)) {
    *object = static_cast<IBindStatusCallback*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE TickerBindCallback::OnStartBinding(DWORD, IBinding*) {
  // The flag is read on every call, so a cancel raised mid-download takes effect at the next
  // progress report.
  return cancel_ ? E_ABORT : S_OK;
}

HRESULT STDMETHODCALLTYPE TickerBindCallback::GetPriority(LONG*) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE TickerBindCallback::OnLowResource(DWORD) { return S_OK; }

HRESULT STDMETHODCALLTYPE TickerBindCallback::OnProgress(ULONG, ULONG, ULONG, LPCWSTR) {
  return cancel_ ? E_ABORT : S_OK;
}

HRESULT STDMETHODCALLTYPE TickerBindCallback::OnStopBinding(HRESULT, LPCWSTR) { return S_OK; }

HRESULT STDMETHODCALLTYPE TickerBindCallback::GetBindInfo(DWORD*, BINDINFO*) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE TickerBindCallback::OnDataAvailable(DWORD, DWORD, FORMATETC*,
                                                              STGMEDIUM*) {
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TickerBindCallback::OnObjectAvailable(REFIID, IUnknown*) { return S_OK; }
