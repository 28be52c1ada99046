//! BLAKE3 of a whole buffer on a thread pool of a given size, for C.

use std::sync::{Arc, Mutex};

/// The pool of the last size asked for, kept for the process's life: the
/// threads are started once, not for every file.
static POOL: Mutex<Option<(usize, Arc<rayon::ThreadPool>)>> = Mutex::new(None);

fn pool(threads: usize) -> Option<Arc<rayon::ThreadPool>> {
    let mut kept = POOL.lock().ok()?;
    if let Some((size, pool)) = kept.as_ref() {
        if *size == threads {
            return Some(pool.clone());
        }
    }
    let pool = Arc::new(rayon::ThreadPoolBuilder::new().num_threads(threads).build().ok()?);
    *kept = Some((threads, pool.clone()));
    Some(pool)
}

/// Writes the first `out_len` bytes of the BLAKE3 output of the `len` bytes
/// at `data` to `out`, hashed on at most `threads` threads (at least one).
/// Returns 0, or -1 when no thread could be started.
///
/// # Safety
/// `data` must point to `len` readable bytes (any pointer when `len` is 0)
/// and `out` to `out_len` writable ones, neither changed during the call.
#[no_mangle]
pub unsafe extern "C" fn quorlin_blake3_parallel(
    data: *const u8,
    len: usize,
    threads: usize,
    out: *mut u8,
    out_len: usize,
) -> i32 {
    let input: &[u8] = if len == 0 { &[] } else { std::slice::from_raw_parts(data, len) };
    let output: &mut [u8] = if out_len == 0 { &mut [] } else { std::slice::from_raw_parts_mut(out, out_len) };
    let pool = match pool(threads.max(1)) {
        Some(pool) => pool,
        None => return -1,
    };
    let mut hasher = blake3::Hasher::new();
    pool.install(|| {
        hasher.update_rayon(input);
    });
    hasher.finalize_xof().fill(output);
    0
}
