#include "render/raster/PageRaster.h"

#include "render/raster/LLOpenCVWrapper.h"

PageRaster PageRaster::of(const QImage &image)
{
    PageRaster raster;
    raster.page = image.size();
    raster.rows = LLOpenCVWrapper::getForTSPLPrintWith(image);
    return raster;
}
