/// ⚠️ Warning ✅ done ❌ 👨‍👩‍👧 family 🏳️‍🌈 flag 👍🏽 tone
/// 中文文档：这是一个结构体。 日本語のドキュメント。 한국어 문서.
/// हिन्दी दस्तावेज़ तमிழ் ไทย ภาษา العربية עברית
/// Tiếng Việt: Cấu trúc dữ liệu. Ελληνικά Русский
/// soft­hyphen zero​width no‌join bidi‏mark ﻿bom  nbsp   en-space
/// math: ∀ ∈ ≤ ≠ ∞ √ ∑ ∫ 𝔸 𝟘 ℝ ⟨x⟩ ⊕ — “quotes” ‘single’ …
/// private use  unassigned ͸ surrogate-free 𐍈 gothic ᚠ runic
pub struct Unicode;
