pub struct Codec<E: Encoder>
where
    E::Error: std::error::Error + 'static,
    <E as Encoder>::Item: Clone,
{
    encoder: E,
    pending: VecDeque<<E as Encoder>::Item>,
}
