#[wasm_bindgen(getter_with_clone, js_name = "ImageData")]
#[derive(Debug, Clone)]
pub struct JsImage {
    #[wasm_bindgen(readonly)]
    pub width: u32,
    #[wasm_bindgen(js_name = pixelHeight)]
    pub height: u32,
    #[wasm_bindgen(skip)]
    pub data: Vec<u8>,
}
